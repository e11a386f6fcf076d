#pragma once

namespace velmora::appserver {
class UygulamaSunucusu;

// The connectivity methods that need no data: EchoString and ReverseString, and the
// IP-echo page "/ip.php".
void temelMetotlariKaydet(UygulamaSunucusu& sunucu);
}  // namespace velmora::appserver
