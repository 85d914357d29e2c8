// The table file, whole as it is downloaded, and its plain contents sealed the way the content compiler seals them.

#include "data/CorvaneDataManager.h"
#include "data/serializers/SerializerLib.h"
#include "data/tables/rtDataMethod.h"
#include "engine/core/Value.h"
#include "pipeline/tables/TableFileWriter.h"
#include "support/FuzzInput.h"

namespace {

void Load(std::string_view bytes, bool isLanguage) {
    try {
        rtDataMethod().LoadFromBinary(bytes, isLanguage);
    } catch (const engine::DataError&) {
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
    Load(input.Bytes(), true);
    Load(pipeline::TableFileWriter::Seal(input.Bytes()), false);
    return 0;
}
