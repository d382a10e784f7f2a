#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

enum class ConsentStatus { unknown, not_required, required, obtained };

std::string_view consent_status_name(ConsentStatus status);

struct ConsentError {
    int code = 0;
    std::string message;
};

enum class DebugGeography { disabled, eea, not_eea };

struct ConsentRequest {
    bool under_age_of_consent = false;
    DebugGeography debug_geography = DebugGeography::disabled;
    std::vector<std::string> test_device_ids;
};

// Called when a step finished: no error, or the error.
using ConsentHandler = std::function<void(const std::optional<ConsentError>& error)>;

// The user-consent service. Like the ads service, every handler runs on the main thread inside a
// frame step, never inside the call that asked for it.
class ConsentService {
  public:
    virtual ~ConsentService() = default;

    virtual void request_info_update(const ConsentRequest& request, ConsentHandler done) = 0;
    // Shows the form only when the status says it is required; `dismissed` runs either way.
    virtual void load_and_show_form_if_required(ConsentHandler dismissed) = 0;
    virtual void load_form(ConsentHandler loaded) = 0;
    // Shows a form loaded before; without one, `dismissed` gets an error.
    virtual void show_form(ConsentHandler dismissed) = 0;

    virtual ConsentStatus status() const = 0;
    virtual bool can_request_ads() const = 0;
};

}  // namespace ads
