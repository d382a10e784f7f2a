#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ConsentService.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace ads {

// The consent service that needs no network. Whether the device counts as inside the EEA is a
// switch; there the status is "required" until the form has been answered. With `form` set, the
// form is a template placed under "Canvas" whose two buttons answer it; without, it is answered at
// once with consent given.
class HouseConsent final : public engine::Component, public ConsentService {
  public:
    std::string_view type_name() const override { return "HouseConsent"; }
    void on_create() override;
    void on_frame(float dt) override;
    void visit_fields(engine::FieldVisitor& fields) override;

    void request_info_update(const ConsentRequest& request, ConsentHandler done) override;
    void load_and_show_form_if_required(ConsentHandler dismissed) override;
    void load_form(ConsentHandler loaded) override;
    void show_form(ConsentHandler dismissed) override;
    ConsentStatus status() const override { return status_; }
    bool can_request_ads() const override;

    // From the form's buttons; either answer counts as the user's choice.
    void answer_form(bool agreed);

    // Switches.
    bool in_eea = false;
    float answer_delay = 0.1f;
    bool fail_update = false;
    bool fail_form = false;
    // The status kept from an earlier launch: "unknown", "required", "obtained", "not_required".
    // Left "unknown", the answer kept in the preferences is read.
    std::string stored_status = "unknown";
    // This device's id; the request's debug geography applies only to the ids it lists.
    std::string device_id;
    std::string form;
    bool agreed = false;

    // What happened, for dumps.
    std::int32_t updates = 0;
    std::int32_t forms_shown = 0;

  private:
    void post(ConsentHandler handler, std::optional<ConsentError> error);
    // Places the form, or answers at once without one.
    void present_form(ConsentHandler dismissed);

    struct Pending {
        double due = 0;
        std::function<void()> run;
    };
    std::vector<Pending> pending_;
    ConsentStatus status_ = ConsentStatus::unknown;
    bool form_loaded_ = false;
    ConsentHandler form_dismissed_;
    engine::ObjectHandle form_shown_;
    double now_ = 0;
};

}  // namespace ads
