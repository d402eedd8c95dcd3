#pragma once

#include <QString>

// Message boxes of the program, captioned with the program title:
// 0 information (OK), 1 error (OK), 2 question (Yes, No, Cancel),
// 3 question (Yes, No), 4 question (OK, Cancel). Answers the button pressed
// (OK 1, Cancel 2, Yes 6, No 7); any other kind shows nothing and answers 0.
int ShowAppMessage(int nKind, const QString &sText);

inline constexpr int MSG_KIND_INFORMATION = 0;
inline constexpr int MSG_KIND_ERROR = 1;
inline constexpr int MSG_KIND_QUESTION_YESNOCANCEL = 2;
inline constexpr int MSG_KIND_QUESTION_YESNO = 3;
inline constexpr int MSG_KIND_QUESTION_OKCANCEL = 4;

// The agent's answer to a yes/no question. A box can be put away with no
// button pressed (the session's end, the server's logout): that is PutAway,
// never a Yes and never a No, so neither of the two acts for the agent.
enum class TAnswer { Yes, No, PutAway };

// The one way to ask the agent a yes/no question, captioned as every box is.
TAnswer AskAppQuestion(const QString &sText);
