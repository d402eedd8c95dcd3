#pragma once

#include <QPixmap>
#include <QString>

// The pictures of a message's channel, drawn here in the size each place asks
// for: the list entries' 16 x 16 icon, the preview's larger one and the
// 20 x 20 icon of the kind blocks. Channels as stored in `canal`: 1 e-mail,
// 2 SMS, 3 web form, 4 web service, 5 PBX, 6 Facebook, 7 Twitter, 8 Instagram.
namespace ChannelPictures {

// A null picture for channel 0 ("other") and for any unknown channel.
QPixmap Of(int nChannel, int nSide);

// The preview's picture while no message or a message of no known channel is shown.
QPixmap None(int nSide);

// The channel's name in the kind blocks ("Email", "SMS", ...); empty for "other".
QString Name(int nChannel);

} // namespace ChannelPictures
