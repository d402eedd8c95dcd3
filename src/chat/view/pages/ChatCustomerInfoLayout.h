#pragma once

class ChatPositionView;

// The customer data of the position laid out for the width of their page:
// two columns of captions and values, the long values across, the buttons
// under the last value's right edge.
void ResizeChatCustomerInfo(ChatPositionView &view);
