#include "ads/HouseConsent.h"

#include <algorithm>
#include <utility>

namespace ads {

void HouseConsent::on_frame(float dt) {
    now_ += dt;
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
    const bool eea = in_eea || request.debug_geography == DebugGeography::eea;
    if (status_ != ConsentStatus::obtained) {
        status_ = eea ? ConsentStatus::required : ConsentStatus::not_required;
    }
    post(std::move(done), std::nullopt);
}

void HouseConsent::load_and_show_form_if_required(ConsentHandler dismissed) {
    if (status_ == ConsentStatus::required) {
        ++forms_shown;
        status_ = ConsentStatus::obtained;
    }
    post(std::move(dismissed), std::nullopt);
}

void HouseConsent::load_form(ConsentHandler loaded) {
    form_loaded_ = true;
    post(std::move(loaded), std::nullopt);
}

void HouseConsent::show_form(ConsentHandler dismissed) {
    if (!form_loaded_) {
        post(std::move(dismissed), ConsentError{1, "No consent form has been loaded."});
        return;
    }
    form_loaded_ = false;
    ++forms_shown;
    if (status_ != ConsentStatus::not_required) {
        status_ = ConsentStatus::obtained;
    }
    post(std::move(dismissed), std::nullopt);
}

bool HouseConsent::can_request_ads() const {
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
    fields.field("updates", updates);
    fields.field("forms_shown", forms_shown);
    fields.shown("status", std::string(consent_status_name(status_)));
}

}  // namespace ads
