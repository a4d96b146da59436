/*
 * Stores catalogue items of one type in a vector and serves them both by concrete type and through
 * the untyped IDataBank interface. ReadJson fills the vector through a small adapter, then lets
 * Validate inspect the result. Lookups scan the vector and return pointers into it, so those
 * pointers last only while the vector is not resized or refilled.
 */
#pragma once

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Asset.h"
#include "src/progression/IDataBank.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvo::Velorun {

// A data asset holding one array of catalogue items under `arrayKey`.
template <class T>
class DataBank : public Engine::DataAsset, public IDataBank {
public:
    DataBank(std::string arrayKey, std::string itemTypeName)
        : key(std::move(arrayKey)), typeName(std::move(itemTypeName)) {}

    const std::vector<T>& ItemsT() const { return items; }
    std::vector<T>& ItemsT() { return items; }

    // The first item with the id, in array order.
    const T* GetItemT(int itemID) const {
        for (const T& item : items)
            if (item.ID() == itemID) return &item;
        Engine::Debug::LogError("Can't find " + typeName + " with ID: <b>" + std::to_string(itemID) + "</b>");
        return nullptr;
    }
    // Without as_const this would pick itself again and recurse without end.
    T* GetItemT(int itemID) { return const_cast<T*>(std::as_const(*this).GetItemT(itemID)); }

    // The same scan as GetItemT but with no error line, for callers to whom absence is a normal
    // answer.
    bool Contains(int itemID) const {
        for (const T& item : items)
            if (item.ID() == itemID) return true;
        return false;
    }

    std::vector<const IDataBankItem*> Items() const override {
        std::vector<const IDataBankItem*> all;
        for (const T& item : items) all.push_back(&item);
        return all;
    }
    const IDataBankItem* GetItem(int itemID) const override { return GetItemT(itemID); }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override {
        // A missing key does not stop the read, so later problems land in the same error list.
        if (!document.contains(key)) errors.push_back(key + ": missing");
        Engine::JsonReadErrors read;
        Fields fields{key, items};
        Engine::JsonRecord::FromJson(document, fields, read);
        errors.insert(errors.end(), read.lines.begin(), read.lines.end());
        Validate(errors);
    }

protected:
    // Checks a bank makes after it has been read.
    virtual void Validate(std::vector<std::string>& errors) const {
        // An override replaces this check unless it calls the base version.
        if (items.empty()) errors.push_back(key + ": the bank holds no item");
    }

    std::vector<T> items;

private:
    // Supplies the array key at run time, where other records use literals. It holds references,
    // so it must not outlive the ReadJson call.
    struct Fields {
        const std::string& name;
        std::vector<T>& list;
        template <class F>
        void DescribeFields(F& f) {
            f(name, list);
        }
    };

    std::string key;
    std::string typeName;
};

} // namespace Tarvo::Velorun
