#pragma once

#include <filesystem>

namespace tw::standin {

/// The files of a self-signed certificate for 127.0.0.1 and localhost.
struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// The certificate kept in the folder; it is made when the folder holds none.
    static Certificate openOrCreate(const std::filesystem::path& folder);
};

} // namespace tw::standin
