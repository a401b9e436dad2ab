// The help viewer: thirteen topics, each a text file.
#pragma once

namespace help {

// Runs the topic list until Esc.
void help();

}  // namespace help
