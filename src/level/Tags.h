/*
 * Keeps tag names as constants so that users share one spelling.
 */
#pragma once

namespace Tarvo::Velorun {

class Tags {
public:
    static constexpr const char* Wall = "Wall";
};

} // namespace Tarvo::Velorun
