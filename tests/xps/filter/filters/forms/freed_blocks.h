// Watches every block that this program frees with `delete`. The heap takes a second free of a block that it freed
// lately without a word, and is corrupted only when another thread was given the block in between, which is rare
// but for a machine under load; so a test asks this count instead.
#pragma once

namespace orbelis::test {

/// How many blocks were freed again, since the program began, while still free. Such a second free is not carried
/// out.
long BlocksFreedTwice();

}  // namespace orbelis::test
