#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Components name their state fields through this, once, for dumps and for switches set from
// the command line.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, std::int32_t& value) = 0;
    // An int that indexes a table: only `first` to `last` may be set.
    virtual void field(std::string_view name, std::int32_t& value, std::int32_t first,
                       std::int32_t last) {
        (void)first;
        (void)last;
        field(name, value);
    }
    virtual void field(std::string_view name, float& value) = 0;
    virtual void field(std::string_view name, bool& value) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
    // A value shown in dumps that cannot be set (a template list, a derived figure).
    virtual void shown(std::string_view name, const nlohmann::json& value) {
        (void)name;
        (void)value;
    }
};

// Writes every field into a JSON object.
class FieldDumper final : public FieldVisitor {
  public:
    void field(std::string_view name, std::int32_t& value) override {
        out[std::string(name)] = value;
    }
    void field(std::string_view name, float& value) override { out[std::string(name)] = value; }
    void field(std::string_view name, bool& value) override { out[std::string(name)] = value; }
    void field(std::string_view name, std::string& value) override {
        out[std::string(name)] = value;
    }
    void shown(std::string_view name, const nlohmann::json& value) override {
        out[std::string(name)] = value;
    }

    nlohmann::json out = nlohmann::json::object();
};

// "Class.field=value" switches, applied to each matching component before its creation step.
class FieldOverrides {
  public:
    struct Entry {
        std::string field;
        std::string value;
    };

    // Parses "Class.field=value"; returns false for a line of another shape.
    bool add(std::string_view assignment);
    void set(std::string component, std::string field, std::string value);
    // Applies the switches of `component_type` through `visit`, which hands each field of one
    // component to the visitor it is given. Returns the switches that named no field of that
    // component or whose value did not fit the field's type or range (a float must be finite).
    std::vector<std::string> apply(std::string_view component_type,
                                   const std::function<void(FieldVisitor&)>& visit) const;
    // Why a switch of `component_type` cannot be applied, one line each: a field it does not
    // have, or a value that does not fit the field. Nothing is changed on the component.
    std::vector<std::string> refusals(std::string_view component_type,
                                      const std::function<void(FieldVisitor&)>& visit) const;
    bool empty() const { return entries_.empty(); }
    const std::map<std::string, std::vector<Entry>, std::less<>>& entries() const {
        return entries_;
    }

  private:
    std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

}  // namespace engine
