/*
 * Applies text switches to the fields a component names through a visitor callback. add splits a
 * switch and passes it to set, which stores it under its component type. apply and refusals then
 * run the callback once per stored switch of that type, each time with a fresh visitor that reacts
 * only to fields of that name. apply writes into the component, while refusals converts into
 * copies and returns a line for each switch that would fail.
 */
#include "engine/fields.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/decimal.h"

namespace engine {
namespace {

// Read both flags together: fitted_ starts true and is cleared only by a failed conversion, so a
// name that no field has ends up fitted but not matched. Name and value are views, so their
// strings must outlive the setter.
class FieldSetter final : public FieldVisitor {
  public:
    FieldSetter(std::string_view name, std::string_view value) : name_(name), value_(value) {}

    void field(std::string_view name, std::int32_t& value) override {
        if (name != name_) {
            return;
        }
        matched_ = true;
        std::int32_t parsed = 0;
        auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), parsed);
        // The whole text must be used up: "12" is set, but "12px" stops early and "+12" does not
        // parse. A number beyond 32 bits reports an error. A misfit leaves the field's old value
        // in place.
        if (error == std::errc{} && end == value_.data() + value_.size()) {
            value = parsed;
        } else {
            fitted_ = false;
        }
    }
    void field(std::string_view name, std::int32_t& value, std::int32_t first,
               std::int32_t last) override {
        if (name != name_) {
            return;
        }
        // The plain overload parses into a local and sets matched_, so the field stays untouched
        // until the range check passes.
        std::int32_t parsed = value;
        field(name, parsed);
        if (!fitted_) {
            return;
        }
        // Both ends count as inside. With 0 to 5, "5" is written, while "9" changes nothing and
        // keeps {0, 5} for the message.
        if (parsed >= first && parsed <= last) {
            value = parsed;
        } else {
            fitted_ = false;
            range_ = {first, last};
        }
    }
    void field(std::string_view name, float& value) override {
        if (name != name_) {
            return;
        }
        matched_ = true;
        if (const auto parsed = parse_decimal<float>(value_); parsed && std::isfinite(*parsed)) {
            value = *parsed;
        } else {
            fitted_ = false;
        }
    }
    void field(std::string_view name, bool& value) override {
        if (name != name_) {
            return;
        }
        matched_ = true;
        if (value_ == "true" || value_ == "1") {
            value = true;
        } else if (value_ == "false" || value_ == "0") {
            value = false;
        } else {
            fitted_ = false;
        }
    }
    void field(std::string_view name, std::string& value) override {
        if (name == name_) {
            matched_ = true;
            value = std::string(value_);
        }
    }

    bool matched() const { return matched_; }
    bool fitted() const { return fitted_; }
    // The range a whole number missed, when that is why it did not fit.
    const std::optional<std::pair<std::int32_t, std::int32_t>>& missed_range() const {
        return range_;
    }

  private:
    std::string_view name_;
    std::string_view value_;
    bool matched_ = false;
    bool fitted_ = true;
    std::optional<std::pair<std::int32_t, std::int32_t>> range_;
};

// Visits like a setter, changing nothing.
class FieldProbe final : public FieldVisitor {
  public:
    FieldProbe(std::string_view name, std::string_view value) : setter_(name, value), name_(name) {}
    void field(std::string_view name, std::int32_t& value) override { probe(name, value); }
    void field(std::string_view name, std::int32_t& value, std::int32_t first,
               std::int32_t last) override {
        if (name == name_) {
            std::int32_t copy = value;
            setter_.field(name, copy, first, last);
        }
    }
    void field(std::string_view name, float& value) override { probe(name, value); }
    void field(std::string_view name, bool& value) override { probe(name, value); }
    void field(std::string_view name, std::string& value) override { probe(name, value); }
    const FieldSetter& result() const { return setter_; }

  private:
    // Converting into a copy gives the same flags as a real set, while the component keeps its
    // value.
    template <class T>
    void probe(std::string_view name, T& value) {
        if (name == name_) {
            T copy = value;
            setter_.field(name, copy);
        }
    }
    FieldSetter setter_;
    std::string_view name_;
};

}  // namespace

std::vector<std::string> FieldOverrides::refusals(
    std::string_view component_type, const std::function<void(FieldVisitor&)>& visit) const {
    std::vector<std::string> lines;
    auto found = entries_.find(component_type);
    if (found == entries_.end()) {
        return lines;
    }
    for (const auto& entry : found->second) {
        FieldProbe probe(entry.field, entry.value);
        visit(probe);
        const std::string name = std::string(component_type) + "." + entry.field;
        // The order of these tests matters: an unmatched name still reads as fitted, and a missed
        // range also clears fitted_, so the general message has to come last.
        if (!probe.result().matched()) {
            lines.push_back(std::string(component_type) + " has no field '" + entry.field + "'");
        } else if (const auto& range = probe.result().missed_range()) {
            lines.push_back(name + ": '" + entry.value + "' is outside " +
                            std::to_string(range->first) + " to " + std::to_string(range->second));
        } else if (!probe.result().fitted()) {
            lines.push_back(name + ": '" + entry.value + "' does not fit that field");
        }
    }
    return lines;
}

bool FieldOverrides::add(std::string_view assignment) {
    const auto dot = assignment.find('.');
    const auto equals = assignment.find('=');
    // The first dot and first equals sign split the text, with at least one character before each.
    // "Card.speed=1.5" has them at 4 and 10, giving "Card", "speed" and "1.5"; "Card.=1" fails
    // because 5 < 6. An empty value is accepted.
    if (dot == std::string_view::npos || equals == std::string_view::npos || dot == 0 ||
        equals < dot + 2) {
        return false;
    }
    set(std::string(assignment.substr(0, dot)),
        std::string(assignment.substr(dot + 1, equals - dot - 1)),
        std::string(assignment.substr(equals + 1)));
    return true;
}

void FieldOverrides::set(std::string component, std::string field, std::string value) {
    auto& list = entries_[std::move(component)];
    // A later switch for the same field replaces the value in place, so a field has at most one
    // entry per component type.
    for (auto& entry : list) {
        if (entry.field == field) {
            entry.value = std::move(value);
            return;
        }
    }
    list.push_back({std::move(field), std::move(value)});
}

std::vector<std::string> FieldOverrides::apply(
    std::string_view component_type, const std::function<void(FieldVisitor&)>& visit) const {
    std::vector<std::string> misfits;
    auto found = entries_.find(component_type);
    if (found == entries_.end()) {
        return misfits;
    }
    for (const auto& entry : found->second) {
        FieldSetter setter(entry.field, entry.value);
        visit(setter);
        // A misfit does not stop the loop: the other switches are still applied, and only the
        // field name is reported.
        if (!setter.matched() || !setter.fitted()) {
            misfits.push_back(entry.field);
        }
    }
    return misfits;
}

}  // namespace engine
