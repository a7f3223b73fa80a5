#pragma once

#include "engine/serial/fields.h"

#include <string>

namespace velmora {

/// An asset that holds one text: {"_value": "…"}. Everyone who names its key shares it, and sees what is written to it
/// until the module is destroyed.
class ScriptableString {
public:
    virtual ~ScriptableString() = default;

    virtual const std::string& Value() const { return _value; }
    virtual void SetValue(std::string value) { _value = std::move(value); }

    void Describe(engine::Fields& f) { f("_value", _value); }

private:
    std::string _value;
};

} // namespace velmora
