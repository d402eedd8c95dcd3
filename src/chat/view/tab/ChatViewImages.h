#pragma once

#include <QMap>
#include <QPixmap>

// The pictures of the image lists a chat view shows, by their index, drawn
// in code.

// imlImages44x47: the action bar (122 do-not-disturb off, 123 on, 114 copy,
// 117 link, 4 hold, 5 held, 119 transfer, 25 engine, 28 dial pad, 156 start,
// 151 end, 112 end a chat), each button's look under the pointer (115, 118,
// 120, 26, 29, 157, 113) and with its panel open (116, 121, 27, 30).
QMap<int, QPixmap> ChatActionImages();
// imlImages72x48 and its kin: a dial-pad key, 0 normal and 1 pressed.
QMap<int, QPixmap> ChatDialPadKeyImages(QChar cKey, int nWidth, int nHeight);
// imlImages50x50: the right bar's pages at rest and lit (40 and 41 conversation,
// 42 and 43 the 360 view, 66 and 67 browser).
QMap<int, QPixmap> ChatPageImages();
// imlImages24x24: the channels in use (0 web chat, 1 Facebook, 2 Telegram,
// 3 WhatsApp) and the same at rest (9 to 12).
QMap<int, QPixmap> ChatChannelImages();
// imlImages29x29: 38 contact, 36 lead, 34 integrator, at rest; 39, 37 and 35 in use.
QMap<int, QPixmap> ChatCustomerImages();
// imlImages22x22: 0 attach a file.
QMap<int, QPixmap> ChatAttachImages();
// imlImages23x23: 7 dial the customer's phone.
QMap<int, QPixmap> ChatDialImages();
// imlImages16x16: the lead's phones, 11 open the panel, 12 close it, 13 save
// a phone, 15 remove it, 14 and 16 the same under the pointer.
QMap<int, QPixmap> ChatLeadPhoneImages();
// imlImages26x47: the tab of position p: 4 + 4p hidden, 6 + 4p shown,
// 44 + 2p hidden with an alert, 45 + 2p shown with an alert (and the hover
// looks between them).
QMap<int, QPixmap> ChatTabImages();
