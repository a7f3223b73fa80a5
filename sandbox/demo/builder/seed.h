#pragma once

#include "catalogue.h"

namespace velmora::demo {

/// Reads players.json and the rooms it names, adds their pictures to the studio, and answers the text of the
/// backend's seed.json.
std::string MakeSeed(const Path& folder, const Catalogue& catalogue, Studio& studio);

} // namespace velmora::demo
