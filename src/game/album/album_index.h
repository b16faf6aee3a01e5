// The album's index file "album.json" ({"files": [names, oldest first]}),
// the photo file names and the drawing layer names. Only plain photo names
// are ever listed: "shot_" + yyyyMMdd_HHmmssfff (+ "_N" when two photos
// share a millisecond) + ".png".
#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace game {

struct AlbumData {
    std::vector<std::string> files;
};

bool isPhotoName(const std::string& name);
// Whether a file of the album folder is one the album writes: a photo, its
// drawing layer or "album.json".
bool isAlbumFileName(const std::string& name);
// Reads an index into `out`; false when it is not an object with a `files`
// list (a damaged index). Entries that are not plain photo names (or repeat
// one) are dropped and listed in `dropped`.
bool parseAlbumIndex(const std::string& text, AlbumData& out, std::vector<std::string>* dropped = nullptr);
// The album made from the names in its folder when the index is lost: the
// photo names, oldest first (as they were taken), others left out.
AlbumData albumFromNames(std::vector<std::string> names);
std::string albumIndexText(const AlbumData& d);  // pretty-printed

// "shot_20250101_235959123.png" for a local time.
std::string photoFileName(std::chrono::system_clock::time_point t);
// The name itself, or with "_2", "_3" ... before ".png" while `taken` says it is in use.
template <class Taken>
std::string uniquePhotoName(const std::string& name, Taken taken) {
    if (!taken(name)) return name;
    const std::string stem = name.substr(0, name.size() - 4);
    for (int i = 2;; ++i) {
        std::string n = stem + "_" + std::to_string(i) + ".png";
        if (!taken(n)) return n;
    }
}
// The drawing layer beside a photo: "shot_…_draw.png".
std::string drawFileName(const std::string& shot);

}  // namespace game
