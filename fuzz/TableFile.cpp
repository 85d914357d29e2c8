// The table file and the language files, whole as they are downloaded, and their plain contents sealed the way the
// content compiler seals them. A language file is read into the store that holds the built-in tables, and then made
// the current language, as the game reads it.

#include "data/CorvaneDataManager.h"
#include "data/serializers/SerializerLib.h"
#include "data/tables/rtDataMethod.h"
#include "data/text/LanguageCode.h"
#include "engine/core/Value.h"
#include "pipeline/tables/TableFileWriter.h"
#include "support/FuzzInput.h"

namespace {

/// The store after the built-in table file, as it stands when the game reads a language.
const rtDataMethod& BuiltIn() {
    static const rtDataMethod store = [] {
        rtDataMethod loaded;
        if (const auto file = SerializerLib::Load(CorvaneDataManager::kTableResource))
            loaded.LoadFromBinary(*file, false);
        return loaded;
    }();
    return store;
}

void Load(std::string_view bytes) {
    try {
        rtDataMethod().LoadFromBinary(bytes, false);
    } catch (const engine::DataError&) {
    }
}

void LoadLanguage(std::string_view bytes) {
    rtDataMethod store = BuiltIn();
    try {
        if (!store.LoadFromBinary(bytes, true)) return;
    } catch (const engine::DataError&) {
        return;
    }
    for (const rtDataEnum::TABLE language : LanguageCode::m_arrayLanguage) {
        try {
            store.SetLanguage(language);
            store.GetLanguageByKey("$strKey_UI_OK");
        } catch (const engine::DataError&) {
        }
    }
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    std::vector<engine::Bytes> seeds;
    for (const std::string& name : {std::string(CorvaneDataManager::kTableResource),
                                    std::string(CorvaneDataManager::kTableResource) + "_LanguageEnglish"}) {
        if (const auto file = SerializerLib::Load(name))
            if (auto plain = rtDataMethod::DecryptData(*file)) seeds.push_back(std::move(*plain));
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    Load(input.Bytes());
    const engine::Bytes sealed = pipeline::TableFileWriter::Seal(input.Bytes());
    Load(sealed);
    LoadLanguage(sealed);
    return 0;
}
