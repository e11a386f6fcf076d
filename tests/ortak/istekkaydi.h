#pragma once

// What passed a relay (aktaransunucu.h): each request's server method and its parameters,
// in the order they came.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>
#include <string>
#include <vector>

#include "aktaransunucu.h"

// The requests of one server method that passed the relay, as their parameter lists.
struct Kayitci {
    // Decides what happens to each request after it is written down (default: passed on).
    std::function<AktaranSunucu::Yanit(const std::string& metot)> yanit;
    std::mutex kilit;
    std::vector<std::pair<std::string, QJsonArray>> istekler;
    AktaranSunucu::Karar karar() {
        return [this](const std::string& istek) {
            const auto yolSonu = istek.find(' ', 5);
            const std::string yol =
                istek.substr(istek.find(' ') + 1, yolSonu - istek.find(' ') - 1);
            const auto govde = istek.find("\r\n\r\n");
            const QJsonObject nesne =
                QJsonDocument::fromJson(QByteArray::fromStdString(istek.substr(govde + 4)))
                    .object();
            const std::string metot = yol.substr(yol.rfind('/') + 1);
            {
                std::lock_guard k(kilit);
                istekler.emplace_back(metot, nesne.value(QStringLiteral("_parameters")).toArray());
            }
            return yanit ? yanit(metot) : AktaranSunucu::Yanit::Ilet;
        };
    }
    // The methods in the order they were called.
    std::vector<std::string> sira() {
        std::lock_guard k(kilit);
        std::vector<std::string> v;
        for (const auto& i : istekler)
            v.push_back(i.first);
        return v;
    }
    std::vector<QJsonArray> metot(const std::string& ad) {
        std::lock_guard k(kilit);
        std::vector<QJsonArray> v;
        for (const auto& [m, p] : istekler)
            if (m == ad) v.push_back(p);
        return v;
    }
};
