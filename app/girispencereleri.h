#pragma once

namespace velmora {

// Gives the login the windows it opens, which live in other areas: the salesperson's
// customer choice, the program update and the new user's request form.
void GirisPencereleriniKur();

}  // namespace velmora
