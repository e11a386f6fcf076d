#pragma once

// The floors of the benchmarks that load a table into a window: the steps no client can
// skip, each measured alone in the same run: the answer's bytes read over a kept-alive
// loopback connection, their JSON parse by simdjson, and a plain QTableView's paint of the
// same rows.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <simdjson.h>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <string>
#include <thread>
#include <vector>

#include "bellektablo.h"
#include "olcum.h"

namespace taban {

// A kept-alive TCP connection on loopback: the bytes written by a thread of its own, read
// here until all have come. The median of `tur` rounds, in ms.
inline double loopbackOkuma(const std::string& veri, int tur) {
    const int dinleyici = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(dinleyici, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(dinleyici, 1);
    socklen_t n = sizeof a;
    ::getsockname(dinleyici, reinterpret_cast<sockaddr*>(&a), &n);
    const int okuyan = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(okuyan, reinterpret_cast<sockaddr*>(&a), sizeof a);
    const int yazan = ::accept(dinleyici, nullptr, nullptr);
    std::vector<double> sureler;
    std::vector<char> tampon(1 << 16);
    for (int i = -1; i < tur; ++i) {
        const auto bas = olcum::Saat::now();
        std::thread yaz([&] {
            std::size_t gitti = 0;
            while (gitti < veri.size()) {
                const auto k = ::send(yazan, veri.data() + gitti, veri.size() - gitti, 0);
                if (k <= 0) return;
                gitti += static_cast<std::size_t>(k);
            }
        });
        std::size_t geldi = 0;
        while (geldi < veri.size()) {
            const auto k = ::recv(okuyan, tampon.data(), tampon.size(), 0);
            if (k <= 0) break;
            geldi += static_cast<std::size_t>(k);
        }
        yaz.join();
        if (i >= 0) sureler.push_back(olcum::gecenMs(bas));
    }
    ::close(yazan);
    ::close(okuyan);
    ::close(dinleyici);
    return olcum::yuzdelik(sureler, 50);
}

// simdjson's parse of `json` alone. The median of `tur` rounds, in ms.
inline double simdjsonCozme(const std::string& json, int tur) {
    simdjson::dom::parser p;
    const simdjson::padded_string metin(json);
    std::vector<double> sureler;
    for (int i = -1; i < tur; ++i) {
        const auto bas = olcum::Saat::now();
        const auto sonuc = p.parse(metin);
        if (sonuc.error()) return -1;
        if (i >= 0) sureler.push_back(olcum::gecenMs(bas));
    }
    return olcum::yuzdelik(sureler, 50);
}

// A plain QTableView of `boyut` showing the table's rows as texts (a standard item model,
// no formats, icons or filters): its repaint alone. The median of `tur` rounds, in ms.
inline double duzTabloCizimi(const velmora::BellekTablo& t, QSize boyut, int tur) {
    QStandardItemModel model(t.satirSayisi(), t.sutunSayisi());
    for (int r = 0; r < t.satirSayisi(); ++r)
        for (int c = 0; c < t.sutunSayisi(); ++c)
            model.setItem(r, c, new QStandardItem(t.metin(r, c)));
    QTableView gorunum;
    gorunum.setModel(&model);
    gorunum.resize(boyut);
    gorunum.show();
    // Exposed and laid out before it is timed, as the tab's grid is.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    std::vector<double> sureler;
    for (int i = -1; i < tur; ++i) {
        const auto bas = olcum::Saat::now();
        gorunum.viewport()->repaint();
        if (i >= 0) sureler.push_back(olcum::gecenMs(bas));
    }
    return olcum::yuzdelik(sureler, 50);
}

}  // namespace taban
