#pragma once

#include <QString>

#include "baglanti.h"

// A connection to the reference server on this machine, with a demo user's credentials.
inline void yerelBaglantiKur(velmora::SunucuBaglantisi& b, int port, const QString& kullanici,
                             const QString& sifre = QStringLiteral("1234")) {
    b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    b.Params[QStringLiteral("Port")] = QString::number(port);
    b.Params[QStringLiteral("DSAuthUser")] = kullanici;
    b.Params[QStringLiteral("DSAuthPassword")] = sifre;
}
