// Any bytes as a text resource, read as the localization service reads one, then used both as a
// language over the shipped base texts and as the base texts themselves: a resource either reads or
// throws InvalidTextResource, and every text it yields is built without crashing or looping.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "model/app/Localization.hpp"
#include "model/app/TextResource.hpp"

namespace {

const std::filesystem::path kAssets = ROLLWAY_ASSETS_DIR;

TextResource ShippedBase() {
    std::ifstream in(kAssets / "text" / "base.txt", std::ios::binary);
    return TextResource::Read(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Every text a screen can ask for, the filled-in ones with values that look like placeholders
// themselves, so that an insertion that was substituted again would show.
void ReadEveryText(const Localization& texts, const TextResource& resource) {
    for (std::string_view key : Localization::NamedKeys()) {
        texts.Item(key);
    }
    for (const std::string& key : resource.Keys()) {
        texts[key];
        resource.Get(key);
        resource.Raw(key);
    }
    texts.GdprTitle("${productName}");
    texts.GdprDetailsTitle("");
    texts.GdprOptOutAdvertisingId("${advertisingId}${advertisingId}");
    texts.GameMenuLevel(-2147483647 - 1);
    texts.GameMenuLevel("${level}");
    texts.SkinSelectorSkinButtonLevelLock("${total}", "${current}");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TextResource base = ShippedBase();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TextResource read;
    try {
        read = TextResource::Read(text);
    } catch (const InvalidTextResource&) {
        // The service shows the other resource's texts instead; nothing more of this one is used.
        return 0;
    }
    ReadEveryText(Localization(base, read), read);
    ReadEveryText(Localization(read, TextResource()), read);
    return 0;
}
