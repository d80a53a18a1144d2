#pragma once

#include "standin/Content.h"

#include <optional>

namespace tw::standin {

/// What the file server offers, all derived from the content folders: data files and their archive, one file of texts
/// per locale, asset bundles, the bundle catalogue, and the version and checksum lists.
class Downloads {
public:
    explicit Downloads(Content& content) : _content(content) {}

    std::string versionList();
    std::string checksumList();
    /// The file at a server path such as "/s/dict/gear.json". Only listed paths are served.
    std::optional<std::string> file(const std::string& path);
    /// Looks at the content folders again on the next request.
    void forget();
    /// Forgets what it made when a file of the content folders changed since the last call.
    void refresh();

private:
    void index();
    void indexTexts();
    void indexBundles();
    std::string dataArchive() const;
    /// Packed when first listed, as the list gives each bundle's size, and kept for the requests that follow.
    const std::string& packedBundle(const std::string& path);

    Content& _content;
    std::map<std::string, std::string> _files;
    /// Bundles are large and most tests fetch none, so their files are read only when the list is asked for.
    std::map<std::string, Content::Listing> _bundles;
    std::map<std::string, std::string> _packedBundles;
    /// Made once for each index: every start of the client asks for them.
    std::optional<std::string> _versionList;
    std::optional<std::string> _checksumList;
    std::string _fingerprint;
};

} // namespace tw::standin
