/*
 * Selects which up direction the follow camera's base rotation starts from.
 */
#pragma once

namespace Tarvo::Velorun {

enum class ECameraRotationMethodType : int { KeepInSplineLocalSpace = 0, KeepWorldYAxis = 1 };

} // namespace Tarvo::Velorun
