#pragma once

namespace Tarvo::Velorun {

enum class EBoss : int { ElDiablo = 0, Chen = 1, Manuel = 2, Marcus = 3, Pepe = 4, MinJun = 5, LilSian = 6, Furiosa = 7 };

} // namespace Tarvo::Velorun
