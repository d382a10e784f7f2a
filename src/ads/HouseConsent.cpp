/*
 * Plays out a consent flow locally: switches decide what a request leads to, and the answer
 * arrives after a delay. No request calls its handler directly; post queues it against a clock
 * that on_frame advances, so handlers run only while frames arrive. The paths share status_:
 * on_create restores it, request_info_update works it out, and answering a required form sets it
 * to obtained. Both ways of showing a form end in present_form, which, given a template, keeps the
 * asker's handler waiting for answer_form.
 */
#include "ads/HouseConsent.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/preferences_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/saved_keys.h"
#include "shell/shell_names.h"

namespace ads {

void HouseConsent::on_frame(float dt) {
    now_ += dt;
    // Due entries leave pending_ before any of them runs, because a handler may make another
    // request and so push onto pending_ during the loop. The stable partition keeps them in the
    // order they were queued. With answer_delay at 0.5, an answer queued at 2.0 runs on the first
    // frame where now_ is at least 2.5.
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Pending& entry) { return entry.due > now_; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& entry : due) {
        entry.run();
    }
}

void HouseConsent::request_info_update(const ConsentRequest& request, ConsentHandler done) {
    ++updates;
    if (fail_update) {
        post(std::move(done), ConsentError{2, "The consent information could not be updated."});
        return;
    }
    const bool test_device =
        !device_id.empty() &&
        std::find(request.test_device_ids.begin(), request.test_device_ids.end(), device_id) !=
            request.test_device_ids.end();
    // With device_id "abc" listed in the request, a debug geography of eea gives required even
    // while in_eea is false; an empty or unlisted id leaves in_eea to decide.
    const bool eea = test_device ? request.debug_geography == DebugGeography::eea : in_eea;
    // An answer already obtained survives later updates; any other status is worked out afresh.
    if (status_ != ConsentStatus::obtained) {
        status_ = eea ? ConsentStatus::required : ConsentStatus::not_required;
    }
    post(std::move(done), std::nullopt);
}

void HouseConsent::load_and_show_form_if_required(ConsentHandler dismissed) {
    if (status_ == ConsentStatus::required) {
        present_form(std::move(dismissed));
        return;
    }
    post(std::move(dismissed), std::nullopt);
}

void HouseConsent::load_form(ConsentHandler loaded) {
    if (fail_form) {
        post(std::move(loaded), ConsentError{3, "The consent form could not be loaded."});
        return;
    }
    form_loaded_ = true;
    post(std::move(loaded), std::nullopt);
}

void HouseConsent::show_form(ConsentHandler dismissed) {
    // Each show uses up the loaded form, so a second one without another load_form gets error 1.
    if (!form_loaded_) {
        post(std::move(dismissed), ConsentError{1, "No consent form has been loaded."});
        return;
    }
    form_loaded_ = false;
    present_form(std::move(dismissed));
}

void HouseConsent::present_form(ConsentHandler dismissed) {
    ++forms_shown;
    if (form.empty()) {
        if (status_ != ConsentStatus::not_required) {
            status_ = ConsentStatus::obtained;
        }
        agreed = true;
        post(std::move(dismissed), std::nullopt);
        return;
    }
    // A form already up answers for both askers.
    if (!form_shown_) {
        engine::Placement under_canvas;
        under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
        form_shown_ = scene().instantiate(form, under_canvas);
    }
    // Only one handler can wait, so the earlier one is queued before the new one replaces it;
    // otherwise it would never be called.
    if (form_dismissed_) {
        post(std::move(form_dismissed_), std::nullopt);
    }
    form_dismissed_ = std::move(dismissed);
}

void HouseConsent::answer_form(bool agree) {
    agreed = agree;
    if (status_ != ConsentStatus::not_required) {
        status_ = ConsentStatus::obtained;
        // Kept until the form is answered again, so it does not come back at every launch.
        if (engine::PreferencesStore* preferences = services().preferences) {
            preferences->set_string(shell::saved::kConsentStatus, "obtained");
            preferences->set_int(shell::saved::kConsentAgreed, agree ? 1 : 0);
            preferences->flush();
        }
    }
    scene().remove(form_shown_);
    form_shown_ = {};
    if (form_dismissed_) {
        post(std::move(form_dismissed_), std::nullopt);
        // Moving from a handler does not promise to leave it empty, and one that still tested true
        // would be queued again later.
        form_dismissed_ = nullptr;
    }
}

void HouseConsent::on_create() {
    // A stored_status set to anything but "unknown" wins, and the preferences are then not read.
    if (const engine::PreferencesStore* preferences = services().preferences;
        preferences != nullptr && stored_status == "unknown") {
        if (preferences->get_string(shell::saved::kConsentStatus, "") == "obtained") {
            stored_status = "obtained";
            agreed = preferences->get_int(shell::saved::kConsentAgreed, 0) == 1;
        }
    }
    if (stored_status == "obtained") {
        status_ = ConsentStatus::obtained;
    } else if (stored_status == "required") {
        status_ = ConsentStatus::required;
    } else if (stored_status == "not_required") {
        status_ = ConsentStatus::not_required;
    }
}

bool HouseConsent::can_request_ads() const {
    // Obtained counts even when the user disagreed; the choice itself is in agreed.
    return status_ == ConsentStatus::not_required || status_ == ConsentStatus::obtained;
}

void HouseConsent::post(ConsentHandler handler, std::optional<ConsentError> error) {
    pending_.push_back(Pending{now_ + answer_delay, [handler = std::move(handler), error] {
                                   if (handler) {
                                       handler(error);
                                   }
                               }});
}

void HouseConsent::visit_fields(engine::FieldVisitor& fields) {
    fields.field("in_eea", in_eea);
    fields.field("answer_delay", answer_delay);
    fields.field("fail_update", fail_update);
    fields.field("fail_form", fail_form);
    fields.field("stored_status", stored_status);
    fields.field("device_id", device_id);
    fields.field("form", form);
    fields.field("agreed", agreed);
    fields.field("updates", updates);
    fields.field("forms_shown", forms_shown);
    fields.shown("status", std::string(consent_status_name(status_)));
}

}  // namespace ads
