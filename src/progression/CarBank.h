#pragma once

#include "src/progression/Car.h"
#include "src/progression/DataBank.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Velorun {

// Every car of the catalogue, from "Data/CarsBank".
class CarBank : public DataBank<Car> {
public:
    static constexpr const char* Path = "Data/CarsBank";

    CarBank() : DataBank("cars", "Car") {}
    static CarBank& Instance();

    // Null when the car is missing or has no such tier (both logged).
    const CarTier* GetCarTier(int id, int tier) const;
    std::vector<const CarTier*> BaseCarTiers() const;

    // The upgrade-table interchange document.
    std::string ExportToJson() const;
    void ImportFromJson(std::string_view json);

protected:
    // Every car needs a tier and every spec table a stage 0, so levels and tiers always index something.
    void Validate(std::vector<std::string>& errors) const override;
};

} // namespace Tarvo::Velorun
