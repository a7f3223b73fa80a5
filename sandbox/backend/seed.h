#pragma once

namespace velmora::sandbox {

struct Site;

/// Stores the records of the site's `seed.json` unless an earlier start did. A faulty seed throws and stores nothing.
void SeedOnce(Site& site);

} // namespace velmora::sandbox
