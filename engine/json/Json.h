#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// Objects keep their keys in insertion order, so written documents follow the declared field order.
using Json = nlohmann::ordered_json;

} // namespace Engine
