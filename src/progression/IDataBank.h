#pragma once

#include "src/progression/IDataBankItem.h"

#include <vector>

namespace Tarvo::Velorun {

// A catalogue bank seen without its item type.
class IDataBank {
public:
    virtual ~IDataBank() = default;
    virtual std::vector<const IDataBankItem*> Items() const = 0;
    // Null (with an error line) when no item has the id.
    virtual const IDataBankItem* GetItem(int itemID) const = 0;
};

} // namespace Tarvo::Velorun
