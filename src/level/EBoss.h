#pragma once

#include <string>

namespace Tarvo::Velorun {

// The bosses, in no particular order; the order they are met is the parameter list's.
enum class EBoss : int {
    ElDiablo = 0,
    Chen = 1,
    Manuel = 2,
    Marcus = 3,
    Pepe = 4,
    MinJun = 5,
    LilSian = 6,
    Furiosa = 7,
};

// The member name, as logs and analytics show it; a value outside the members reads as its number.
inline std::string ToString(EBoss value) {
    switch (value) {
    case EBoss::ElDiablo: return "ElDiablo";
    case EBoss::Chen: return "Chen";
    case EBoss::Manuel: return "Manuel";
    case EBoss::Marcus: return "Marcus";
    case EBoss::Pepe: return "Pepe";
    case EBoss::MinJun: return "MinJun";
    case EBoss::LilSian: return "LilSian";
    case EBoss::Furiosa: return "Furiosa";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
