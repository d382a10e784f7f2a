#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace review {

// What the rating prompt remembers while the ride scene lasts, and the rate button it places.
class StoreReviewManager final : public engine::Component {
  public:
    std::string_view type_name() const override { return "StoreReviewManager"; }
    void visit_fields(engine::FieldVisitor& fields) override;

    // Places the rate button afresh, so at most one is on screen.
    void Review_on();
    // The user says they have rated: the star button goes for good.
    void review_sumi_shori();

    std::int32_t Review_set_low() const { return review_set_low; }
    void Review_set_low(std::int32_t value) { review_set_low = value; }
    std::int32_t Review_shita() const { return review_shita; }
    void Review_shita(std::int32_t value) { review_shita = value; }

    std::string RATE_btn_j;
    std::string RATE_btn_e;
    engine::ObjectHandle canvas;
    std::int32_t review_set_low = 0;
    std::int32_t review_shita = 0;
};

}  // namespace review
