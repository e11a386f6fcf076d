#pragma once

// One GET to a server on this machine over a plain socket, with the connection closed after
// it: the whole answer as it came, head and body (empty when nothing came in time).

#include <QByteArray>
#include <QTcpSocket>

inline QByteArray hamGet(int port, const QByteArray& yol, const QByteArray& basliklar = {}) {
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    if (!s.waitForConnected(2000)) return {};
    s.write("GET " + yol + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + basliklar + "\r\n");
    QByteArray cevap;
    while (s.waitForReadyRead(2000))
        cevap += s.readAll();
    return cevap;
}
