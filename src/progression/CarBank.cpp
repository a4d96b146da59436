/*
 * Looks up cars and tiers, and carries the upgrade tables out to JSON and back. Export copies the
 * tables of each car into a CarUpgradeParameters document; import matches entries to existing cars
 * by id and tiers by position, replacing stage lists and prizes but adding or removing no car or
 * tier. Validate reports tiers that lack a stage for a spec, the same gap that import refuses to
 * bring in.
 */
#include "src/progression/CarBank.h"

#include "engine/core/Debug.h"
#include "src/core/DataAssetInstance.h"
#include "src/progression/CarUpgradeParameters.h"

#include <algorithm>
#include <cctype>

namespace Tarvo::Velorun {
namespace {

// Also true for empty text, since all_of holds on an empty range. The unsigned char matters
// because isspace is undefined for negative values other than EOF.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

CarBank& CarBank::Instance() { return DataAssetInstance<CarBank>::Get(Path); }

const CarTier* CarBank::GetCarTier(int id, int tier) const {
    const Car* car = GetItemT(id);
    if (!car) return nullptr;
    // Tested first because GetTier throws std::out_of_range on a bad index; here a bad tier gives
    // a logged null instead.
    if (tier < 0 || tier >= car->TierCount()) {
        Engine::Debug::LogError("Car " + std::to_string(id) + " has no tier " + std::to_string(tier));
        return nullptr;
    }
    return &car->GetTier(tier);
}

// The pointers lead into the bank's own lists and hold only while those are not resized. Cars
// without tiers are left out, so a position in the result need not match one in items.
std::vector<const CarTier*> CarBank::BaseCarTiers() const {
    std::vector<const CarTier*> baseTiers;
    for (const Car& car : items)
        if (car.TierCount() > 0) baseTiers.push_back(&car.BaseTier());
    return baseTiers;
}

std::string CarBank::ExportToJson() const {
    CarUpgradeParameters document;
    for (const Car& car : items) {
        CarUpgradeParameters::CarEntry entry;
        entry.Id = car.ID();
        // Tiers carry no id in the document, so their order is what import later relies on.
        for (const CarTier& tier : car.Tiers())
            entry.Tiers.push_back({tier.HandlingUpgradeValues, tier.MaxSpeedUpgradeValues, tier.AccelerationUpgradeValues,
                                   tier.UpgradePrizes});
        document.Cars.push_back(std::move(entry));
    }
    return Engine::JsonRecord::Dump(Engine::JsonRecord::ToJson(document), 2);
}

void CarBank::ImportFromJson(std::string_view json) {
    if (IsBlank(json)) {
        Engine::Debug::LogError("Json is empty!");
        return;
    }
    CarUpgradeParameters document;
    Engine::JsonReadErrors errors;
    // Parsing goes into a separate document, so a failed read leaves the bank untouched. After a
    // successful read the collected errors are only logged and the import goes on.
    if (!Engine::JsonRecord::FromText(json, document, errors)) {
        Engine::Debug::LogError(errors.Join());
        return;
    }
    for (const std::string& line : errors.lines) Engine::Debug::LogError(line);
    for (const CarUpgradeParameters::CarEntry& entry : document.Cars) {
        // Takes the first car with that id; an entry with an unknown id is logged and skipped
        // without stopping the others.
        auto car = std::find_if(items.begin(), items.end(), [&](const Car& c) { return c.ID() == entry.Id; });
        if (car == items.end()) {
            Engine::Debug::LogError("Не существует машины с ID [" + std::to_string(entry.Id) + "]");
            continue;
        }
        const int given = static_cast<int>(entry.Tiers.size());
        // A wrong count is reported but not refused: three tiers given for a car with two update
        // both and drop the third, while one given updates tier 0 alone.
        if (given != car->TierCount()) {
            Engine::Debug::LogError("Неправильноe количество тиров в данных о машине [name: " + car->carName +
                                    " id: " + std::to_string(car->ID()) + "]! Должно быть [" +
                                    std::to_string(car->TierCount()) + "] вместо [" + std::to_string(given) + "]");
        }
        for (int i = 0; i < std::min(given, car->TierCount()); ++i) {
            CarTier& tier = car->GetTier(i);
            const CarUpgradeParameters::Tier& read = entry.Tiers[static_cast<size_t>(i)];
            // Spec levels index these lists, so a list without its stage 0 is not taken.
            const auto take = [&](std::vector<SpecUpgradeStage>& target, const std::vector<SpecUpgradeStage>& stages, Spec spec) {
                // Decided for each list on its own, so a tier can take new handling stages and
                // keep its old speed table.
                if (!stages.empty()) {
                    target = stages;
                    return;
                }
                Engine::Debug::LogError("Car " + std::to_string(car->ID()) + " tier " + std::to_string(i) + ": no stage for " +
                                        ToString(spec) + ", the old table is kept");
            };
            take(tier.HandlingUpgradeValues, read.HandlingUpgradeValues, Spec::Handling);
            take(tier.MaxSpeedUpgradeValues, read.MaxSpeedUpgradeValues, Spec::TopSpeed);
            take(tier.AccelerationUpgradeValues, read.AccelerationUpgradeValues, Spec::Acceleration);
            // Unlike the stage lists, prizes are replaced even by an empty value.
            tier.UpgradePrizes = read.UpgradePrizes;
        }
    }
}

void CarBank::Validate(std::vector<std::string>& errors) const {
    DataBank::Validate(errors);
    for (size_t c = 0; c < items.size(); ++c) {
        const Car& car = items[c];
        const std::string where = "cars[" + std::to_string(c) + "] (id " + std::to_string(car.ID()) + ")";
        // A car without tiers gets this line alone, as the loop below has nothing to visit.
        if (car.tiers.empty()) errors.push_back(where + ": a car needs at least one tier");
        // Each gap gets its own line with its place, such as "cars[2] (id 7).tiers[1]: no stage
        // for" and the spec's name.
        for (size_t t = 0; t < car.tiers.size(); ++t)
            for (Spec spec : {Spec::Handling, Spec::TopSpeed, Spec::Acceleration})
                if (car.tiers[t].UpgradeValues(spec).empty())
                    errors.push_back(where + ".tiers[" + std::to_string(t) + "]: no stage for " + ToString(spec));
    }
}

} // namespace Tarvo::Velorun
