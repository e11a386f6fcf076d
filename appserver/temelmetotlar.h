#pragma once

namespace velmora::appserver {
class MetotYonlendirici;

// The connectivity methods that need no data: EchoString and ReverseString, and the
// IP-echo page "/ip.php".
void temelMetotlariKaydet(MetotYonlendirici& sunucu);
}  // namespace velmora::appserver
