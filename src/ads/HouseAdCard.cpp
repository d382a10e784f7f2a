/*
 * Runs the clock of one full-screen advert and reports to the HouseAds object that opened it.
 * HouseAds::show fills in the advert's id, kind and lengths after creating the card; on_frame then
 * adds up the time, announces the end of a rewarded advert through card_finished, and close
 * reports card_closed before removing the card.
 */
#include "ads/HouseAdCard.h"

#include <cmath>
#include <string>

#include "ads/HouseAds.h"
#include "engine/game_object.h"
#include "shell/TimeLeftClock.h"
#include "shell/field_views.h"

namespace ads {

void HouseAdCard::on_start() {
    // Before the end only a rewarded advert may be left, and then it earns nothing.
    if (engine::GameObject* button = close_button.get()) {
        button->set_active(rewarded);
    }
    show_seconds();
}

void HouseAdCard::on_frame(float dt) {
    if (closed_) {
        return;
    }
    elapsed += dt;
    // The finished flag lets this block run once, so the reward is reported a single time.
    if (!finished && elapsed >= length) {
        finished = true;
        if (engine::GameObject* button = close_button.get()) {
            button->set_active(true);
        }
        if (rewarded) {
            if (engine::GameObject* service = platform.get()) {
                if (auto* house = service->get_component<HouseAds>()) {
                    house->card_finished(ad);
                }
            }
        }
    }
    show_seconds();
    // With the default 5 and 3 seconds a rewarded card closes itself at 8; a plain one stays until
    // its button is clicked.
    if (finished && rewarded && elapsed >= length + auto_close) {
        close();
    }
}

void HouseAdCard::onClickAct() {
    close();
}

void HouseAdCard::show_seconds() {
    // Rounded up, so 4.2 of 5 seconds gives 1 and not 0 while time remains; the floor of zero
    // keeps later frames from going negative.
    seconds_left = static_cast<std::int32_t>(std::ceil(std::max(0.0f, length - elapsed)));
    if (engine::TextLabel* label = countdown.get()) {
        label->text = finished ? std::string() : std::to_string(seconds_left);
    }
    const float whole = rewarded ? length + auto_close : length;
    if (shell::TimeLeftClock* clock = time_left.get()) {
        clock->show(whole - elapsed, whole);
    }
}

// The button and the automatic close both end here, and closed_ makes the second call do nothing.
void HouseAdCard::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    if (engine::GameObject* service = platform.get()) {
        if (auto* house = service->get_component<HouseAds>()) {
            house->card_closed(ad);
        }
    }
    object().remove();
}

void HouseAdCard::visit_fields(engine::FieldVisitor& fields) {
    auto id = static_cast<std::int32_t>(ad);
    fields.field("ad", id);
    fields.field("rewarded", rewarded);
    fields.field("length", length);
    fields.field("auto_close", auto_close);
    fields.field("elapsed", elapsed);
    fields.field("seconds_left", seconds_left);
    fields.field("finished", finished);
    fields.shown("platform", shell::object_view(platform));
}

}  // namespace ads
