// What a clan may choose for its look and its region. Each reader reads its file when it is built.
#pragma once

#include "base/Record.h"

namespace tw {

class ISimpleDiskStorage;

struct ColourTemplate : Record {
    std::string id;
    std::string colorHex;

    TW_RECORD(ColourTemplate);
};

struct ImageTemplate : Record {
    std::string id;
    std::string image_name;

    TW_RECORD(ImageTemplate);
};

struct ClanImgObj : Record {
    List<Ptr<ColourTemplate>> colours;
    List<Ptr<ImageTemplate>> backgrounds;
    List<Ptr<ImageTemplate>> emblems;

    TW_RECORD(ClanImgObj);
};

class ClanImages : public virtual Object {
public:
    static constexpr char FilePath[] = "clan_images.json";

    explicit ClanImages(Ptr<ISimpleDiskStorage> storage);

    Ptr<ClanImgObj> clanImagesGO = make<ClanImgObj>();
};

class ClanCountries : public virtual Object {
public:
    static constexpr char FilePath[] = "clan_countries.json";

    explicit ClanCountries(Ptr<ISimpleDiskStorage> storage);

    /// Country codes, in the order in which they are offered.
    List<std::string> countries;
};

} // namespace tw
