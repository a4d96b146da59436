#pragma once

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/StoredEnumCheck.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun {

// A record kept as JSON text under one preference key. Bad input never costs the player what is
// stored: text that does not parse is kept byte for byte under "<key>.corrupt" before defaults are
// used, and a field of the wrong type or an enum value that names no member costs that field only.
class StoredDocument {
public:
    static std::string BackupKey(const std::string& key) { return key + ".corrupt"; }

    // Null when nothing is stored or the text does not parse; rawText receives the stored text.
    template <class T>
    static std::unique_ptr<T> Load(const std::string& key, std::string& rawText) {
        rawText = Engine::PlayerPrefs::GetString(key);
        if (rawText.empty()) return nullptr;
        auto record = std::make_unique<T>();
        Engine::JsonReadErrors errors;
        if (!Engine::JsonRecord::FromText(rawText, *record, errors)) {
            KeepCopy(BackupKey(key), rawText);
            Engine::Debug::LogError(key + " load error: " + errors.Join("; ") + " (the stored text is kept under \"" +
                                    BackupKey(key) + "\")");
            return nullptr;
        }
        for (const std::string& line : errors.lines) Engine::Debug::LogError(key + " load error: " + line + " (the field keeps its default)");
        StoredEnumCheck::Apply(key, *record);
        Engine::Debug::Log(key + " is loaded");
        return record;
    }

    template <class T>
    static void Save(const std::string& key, const T& record) {
        Engine::PlayerPrefs::SetString(key, Engine::JsonRecord::ToText(record));
        Engine::PlayerPrefs::Save();
    }

    // Written through at once, so the copy survives whatever happens next.
    static void KeepCopy(const std::string& key, const std::string& text) {
        Engine::PlayerPrefs::SetString(key, text);
        Engine::PlayerPrefs::Save();
    }
};

} // namespace Tarvo::Velorun
