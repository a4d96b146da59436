#pragma once

#include "src/progression/UnlockSource.h"

namespace Tarvo::Velorun {

// An entry of one of the catalogue banks.
class IDataBankItem {
public:
    virtual ~IDataBankItem() = default;
    virtual int ID() const = 0;
    virtual int UnlockPriority() const = 0;
    virtual Velorun::UnlockSource UnlockSource() const = 0;
};

} // namespace Tarvo::Velorun
