#pragma once

#include <QString>
#include <QStringList>
#include <string>

// Pictures and documents the reference server draws itself, so that the demo needs
// nothing from outside. They need a QGuiApplication (offscreen is enough) for the fonts.
namespace velmora::appserver {

// A JPEG of a part: a simple drawing by its group, with its name and code.
std::string parcaResmi(int stokno, const QString& adi, const QString& kod, const QString& grup,
                       int genislik = 480, int yukseklik = 360, int kalite = 80);
// A JPEG poster for an announcement or an opening advertisement.
std::string duyuruResmi(const QString& baslik, const QString& altyazi, int renkSirasi);
// An animated GIF banner (458 x 100), frames that slide a text in.
std::string bannerGif(const QStringList& yazilar);
// A one-page-or-more PDF with a title and a table of lines.
std::string pdfBelge(const QString& baslik, const QStringList& basliklar,
                     const QList<QStringList>& satirlar, const QString& altBilgi = {});
// A spreadsheet in the old Excel binary format (one sheet, a header row and the lines;
// texts that read as numbers are written as numbers), Turkish code page.
std::string xlsBelge(const QStringList& basliklar, const QList<QStringList>& satirlar);

}  // namespace velmora::appserver
