// The fish album's cards, seas and texts.
#include "FuzzSupport.h"
#include "game/album/AlbumCatalogue.h"

using namespace reelbay;

// Seas are formatted only after a successful load, which tries the loaded progress text with real
// titles; a refused input simply ends the run with 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    AlbumCatalogue catalogue;
    std::string error;
    if (catalogue.LoadFromJson(fuzz::Text(data, size), "album.json", &error))
        for (const AlbumCatalogue::Sea& sea : catalogue.Seas())
            AlbumCatalogue::Format(catalogue.Text().seaProgress, {{"title", sea.title}, {"found", "1"}});
    return 0;
}
