// The album index "album.json": read, and the album rebuilt from the names
// it holds as from a folder's, then written out again.
#include <cstdint>
#include <string>

#include "game/album/album_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::AlbumData d;
    std::vector<std::string> dropped;
    if (!game::parseAlbumIndex(std::string(reinterpret_cast<const char*>(data), size), d, &dropped)) return 0;
    dropped.insert(dropped.end(), d.files.begin(), d.files.end());
    for (const std::string& n : dropped) (void)game::isAlbumFileName(n);
    (void)game::albumIndexText(game::albumFromNames(dropped));
    (void)game::albumIndexText(d);
    return 0;
}
