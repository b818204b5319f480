// The player's store file as it may be found on disk: opening never crashes, whatever was
// loaded flushes and reads back the same, and the member-by-member reader agrees with the
// JSON library on every text the library reads: the same members, none left out.
#include "FuzzSupport.h"
#include "engine/store/JsonObjectText.h"
#include "engine/store/KeyValueStore.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

using namespace reelbay;

namespace {

void AgreesWithTheLibrary(std::string_view text) {
    const JsonObjectText read = JsonObjectText::Read(text);
    nlohmann::json whole;
    try {
        whole = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        // The library refuses it: the reader may still read the object member by member, but
        // it never calls a text an object of another kind.
        if (!read.otherType.empty())
            std::abort();
        return;
    }
    if (!whole.is_object()) {
        if (read.otherType != whole.type_name())
            std::abort();
        return;
    }
    if (!read.IsObject() || !read.unreadable.empty())
        std::abort();
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [key, value] : read.members)
        members[key] = value; // a key given twice: the later one counts, as in the library
    if (members != whole)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    AgreesWithTheLibrary(fuzz::Text(data, size));
    const auto file = fuzz::ScratchFolder() / "store.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    KeyValueStore store(file);
    const int32_t coins = store.GetInt("PlayerCoins", -12345);
    if (store.Flush()) {
        KeyValueStore again(file);
        if (again.GetInt("PlayerCoins", -12345) != coins)
            std::abort();
    }
    return 0;
}
