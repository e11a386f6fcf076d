#pragma once

#include <QString>
#include <functional>

// The workstation's identity as the server knows it: computer and user name, local
// address, and the workstation identifier (the first disk's serial number, or a network
// adapter's address). On Linux every routine reads the system through a root folder, "/"
// by default, so that tests can point it at a fake tree (Ortam::sistemKoku).
namespace velmora {

QString BilgisayarAdiAl();  // at most 15 characters, else empty
QString KullaniciAdiAl();   // at most 15 characters, else empty
QString IcIpAl();           // dotted IPv4; "127.0.0.1" when the name doesn't resolve
QString MacAdresiAl();      // "00-1A-2B-3C-4D-5E", or empty
QString DiskSeriNoAl();     // upper case; raises std::runtime_error when there is no disk
QString BilgisayarIdAl();   // the disk serial without blanks, else the adapter address, else empty

}  // namespace velmora
