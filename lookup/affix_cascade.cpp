/*
 * Looks a word up by trying a fixed, ordered table of affix changes until one gives a dictionary
 * key. RunAffixCascade walks the 254 rows of kCascade in turn. It passes the current word and each
 * row's strings to CheckKosakata, which reports the key found, if any. A found key replaces the
 * working word. The cascade then stops and records the row's number and view hint, unless the
 * row's min_length is unmet; in that case the key is kept and the later rows run on it.
 * AffixCascade exposes the same table read-only.
 */
#include "lookup/affix_cascade.h"

#include "dictionary/utf8.h"
#include "lookup/check_kosakata.h"

namespace darvelo {
namespace {

// kNoAffix marks a table end that has nothing to remove, so each row reads as prefix-only,
// suffix-only or both.
constexpr std::u16string_view kNoAffix = kNoAffixMarker;

// The cascade: prefix removed, suffix removed, prefix put, suffix put, view
// hint on success, minimum word length for the success to end the cascade.
// The order is the behaviour: the earliest success wins.
constexpr std::array<AffixAttempt, kAffixAttemptCount> kCascade = {{
    {u"", u"", u"", u"", ViewHint::kNone, 0},            // 1
    {u"ال", kNoAffix, u"", u"", ViewHint::kIsim, 0},     // 2
    {u"وي", kNoAffix, u"", u"", ViewHint::kFiil, 0},     // 3
    {kNoAffix, u"ا", u"", u"", ViewHint::kNone, 0},      // 4
    {u"ل", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 5
    {u"و", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 6
    {u"ف", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 7
    {kNoAffix, u"ك", u"", u"", ViewHint::kNone, 0},      // 8
    {u"في", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 9
    {u"ن", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 10
    {u"ي", kNoAffix, u"", u"", ViewHint::kFiil, 0},      // 11
    {kNoAffix, u"ي", u"", u"", ViewHint::kNone, 0},      // 12
    {u"ت", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 13
    {kNoAffix, u"ت", u"", u"", ViewHint::kNone, 0},      // 14
    {u"ا", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 15
    {kNoAffix, u"نا", u"", u"", ViewHint::kNone, 0},     // 16
    {u"وال", kNoAffix, u"", u"", ViewHint::kIsim, 0},    // 17
    {u"ول", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 18
    {u"كال", kNoAffix, u"", u"", ViewHint::kIsim, 0},    // 19
    {u"ك", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 20
    {u"بال", kNoAffix, u"", u"", ViewHint::kIsim, 0},    // 21
    {kNoAffix, u"ى", u"", u"", ViewHint::kNone, 0},      // 22
    {kNoAffix, u"ني", u"", u"", ViewHint::kNone, 0},     // 23
    {u"لل", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 24
    {u"فال", kNoAffix, u"", u"", ViewHint::kNone, 0},    // 25
    {u"ولل", kNoAffix, u"", u"", ViewHint::kNone, 0},    // 26
    {kNoAffix, u"ه", u"", u"", ViewHint::kNone, 0},      // 27
    {kNoAffix, u"ين", u"", u"", ViewHint::kNone, 0},     // 28
    {kNoAffix, u"هما", u"", u"", ViewHint::kNone, 0},    // 29
    {kNoAffix, u"كم", u"", u"", ViewHint::kNone, 0},     // 30
    {kNoAffix, u"يه", u"", u"", ViewHint::kNone, 0},     // 31
    {kNoAffix, u"ان", u"", u"", ViewHint::kNone, 0},     // 32
    {kNoAffix, u"ها", u"", u"", ViewHint::kNone, 0},     // 33
    {kNoAffix, u"هم", u"", u"", ViewHint::kNone, 0},     // 34
    {kNoAffix, u"ون", u"", u"", ViewHint::kNone, 0},     // 35
    {kNoAffix, u"وا", u"", u"", ViewHint::kNone, 0},     // 36
    {u"ب", kNoAffix, u"", u"", ViewHint::kNone, 0},      // 37
    {kNoAffix, u"ناه", u"", u"", ViewHint::kNone, 0},    // 38
    {kNoAffix, u"ناها", u"", u"", ViewHint::kNone, 0},   // 39
    {kNoAffix, u"ناهم", u"", u"", ViewHint::kNone, 0},   // 40
    {kNoAffix, u"ناكم", u"", u"", ViewHint::kNone, 0},   // 41
    {kNoAffix, u"ة", u"", u"", ViewHint::kNone, 0},      // 42
    {kNoAffix, u"ات", u"", u"ة", ViewHint::kNone, 0},    // 43
    {u"ال", u"ات", u"", u"ة", ViewHint::kNone, 0},       // 44
    {u"بال", u"ات", u"", u"ة", ViewHint::kNone, 0},      // 45
    {kNoAffix, u"ات", u"", u"", ViewHint::kNone, 0},     // 46
    {u"فب", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 47
    {kNoAffix, u"ته", u"", u"ة", ViewHint::kNone, 0},    // 48
    {u"وي", kNoAffix, u"ا", u"", ViewHint::kNone, 0},    // 49
    {u"ن", kNoAffix, u"ا", u"", ViewHint::kNone, 7},     // 50
    {kNoAffix, u"تها", u"", u"ة", ViewHint::kNone, 0},   // 51
    {kNoAffix, u"ا", u"", u"ى", ViewHint::kNone, 0},     // 52
    {u"ال", u"ة", u"", u"", ViewHint::kNone, 0},         // 53
    {u"ال", u"ون", u"", u"", ViewHint::kNone, 0},        // 54
    {u"ال", u"ين", u"", u"", ViewHint::kNone, 0},        // 55
    {u"لل", u"ين", u"", u"", ViewHint::kNone, 0},        // 56
    {u"ل", u"ون", u"", u"", ViewHint::kNone, 0},         // 57
    {u"ل", u"ها", u"", u"", ViewHint::kNone, 0},         // 58
    {u"ي", kNoAffix, u"ا", u"", ViewHint::kNone, 0},     // 59
    {u"وال", u"ات", u"", u"ة", ViewHint::kNone, 0},      // 60
    {u"وال", u"ات", u"", u"", ViewHint::kNone, 0},       // 61
    {u"و", u"ات", u"", u"ة", ViewHint::kNone, 0},        // 62
    {u"فال", u"ات", u"", u"ة", ViewHint::kNone, 0},      // 63
    {u"فال", u"ات", u"", u"", ViewHint::kNone, 0},       // 64
    {u"سي", u"ون", u"", u"", ViewHint::kNone, 0},        // 65
    {u"بال", u"ين", u"", u"", ViewHint::kNone, 0},       // 66
    {u"ف", u"ناه", u"", u"", ViewHint::kNone, 0},        // 67
    {u"في", u"ون", u"ا", u"", ViewHint::kNone, 0},       // 68
    {u"وال", u"ون", u"", u"", ViewHint::kNone, 0},       // 69
    {u"وال", u"ين", u"", u"", ViewHint::kNone, 0},       // 70
    {u"وا", u"وا", u"", u"", ViewHint::kNone, 0},        // 71
    {u"و", u"وا", u"", u"", ViewHint::kNone, 0},         // 72
    {u"و", u"ا", u"", u"", ViewHint::kNone, 0},          // 73
    {kNoAffix, u"يئا", u"", u"يء", ViewHint::kNone, 0},  // 74
    {kNoAffix, u"ال", u"", u"ين", ViewHint::kNone, 0},   // 75
    {u"ي", u"وا", u"", u"", ViewHint::kNone, 0},         // 76
    {kNoAffix, u"اته", u"", u"ة", ViewHint::kNone, 0},   // 77
    {kNoAffix, u"اتها", u"", u"ة", ViewHint::kNone, 0},  // 78
    {kNoAffix, u"تين", u"", u"ة", ViewHint::kNone, 0},   // 79
    {u"ل", u"ته", u"", u"ة", ViewHint::kNone, 0},        // 80
    {u"ف", u"ه", u"", u"", ViewHint::kNone, 0},          // 81
    {u"ف", u"ها", u"", u"", ViewHint::kNone, 0},         // 82
    {u"ف", u"هم", u"", u"", ViewHint::kNone, 0},         // 83
    {u"و", u"ه", u"", u"", ViewHint::kNone, 0},          // 84
    {u"و", u"ها", u"", u"", ViewHint::kNone, 0},         // 85
    {u"و", u"هم", u"", u"", ViewHint::kNone, 0},         // 86
    {u"ف", u"ت", u"", u"", ViewHint::kNone, 0},          // 87
    {u"ل", u"ه", u"", u"", ViewHint::kNone, 0},          // 88
    {u"ف", u"وا", u"", u"", ViewHint::kNone, 0},         // 89
    {u"في", u"ه", u"", u"", ViewHint::kNone, 0},         // 90
    {u"في", u"ها", u"", u"", ViewHint::kNone, 0},        // 91
    {u"في", u"هم", u"", u"", ViewHint::kNone, 0},        // 92
    {u"في", u"هن", u"", u"", ViewHint::kNone, 0},        // 93
    {u"في", u"ك", u"", u"", ViewHint::kNone, 0},         // 94
    {u"ف", u"ته", u"", u"", ViewHint::kNone, 0},         // 95
    {u"ب", u"ات", u"", u"", ViewHint::kNone, 0},         // 96
    {u"ال", u"تين", u"", u"ة", ViewHint::kNone, 0},      // 97
    {kNoAffix, u"تهما", u"", u"", ViewHint::kNone, 0},   // 98
    {u"ي", u"هم", u"", u"", ViewHint::kNone, 0},         // 99
    {kNoAffix, u"تهم", u"", u"", ViewHint::kNone, 0},    // 100
    {u"و", u"هن", u"", u"", ViewHint::kNone, 0},         // 101
    {u"ي", u"ي", u"ا", u"ى", ViewHint::kNone, 0},        // 102
    {u"وي", u"ون", u"ا", u"ى", ViewHint::kNone, 0},      // 103
    {u"ب", u"ه", u"", u"", ViewHint::kNone, 0},          // 104
    {u"فلي", kNoAffix, u"", u"", ViewHint::kNone, 0},    // 105
    {u"و", u"ته", u"", u"ة", ViewHint::kNone, 0},        // 106
    {u"و", u"تهم", u"", u"ة", ViewHint::kNone, 0},       // 107
    {u"ي", u"ني", u"", u"", ViewHint::kNone, 0},         // 108
    {u"ل", u"هما", u"", u"", ViewHint::kNone, 0},        // 109
    {kNoAffix, u"كما", u"", u"", ViewHint::kNone, 0},    // 110
    {u"ف", u"ا", u"", u"", ViewHint::kNone, 0},          // 111
    {u"في", u"ئنا", u"", u"ا", ViewHint::kNone, 0},      // 112
    {u"و", u"ئنا", u"", u"ا", ViewHint::kNone, 0},       // 113
    {u"ي", u"ئنا", u"", u"ا", ViewHint::kNone, 0},       // 114
    {u"في", u"ئني", u"", u"ا", ViewHint::kNone, 0},      // 115
    {u"و", u"ئني", u"", u"ا", ViewHint::kNone, 0},       // 116
    {u"ي", u"ئني", u"", u"ا", ViewHint::kNone, 0},       // 117
    {u"ف", u"نا", u"", u"", ViewHint::kNone, 0},         // 118
    {u"و", u"ت", u"", u"", ViewHint::kNone, 0},          // 119
    {u"فن", u"ه", u"", u"", ViewHint::kNone, 0},         // 120
    {u"ون", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 121
    {u"ي", u"نا", u"", u"", ViewHint::kNone, 0},         // 122
    {u"ي", u"ئ", u"", u"ا", ViewHint::kNone, 0},         // 123
    {u"فلت", kNoAffix, u"", u"", ViewHint::kNone, 0},    // 124
    {u"ت", kNoAffix, u"ا", u"", ViewHint::kNone, 0},     // 125
    {u"وت", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 126
    {u"ي", u"ه", u"", u"", ViewHint::kNone, 0},          // 127
    {u"ي", u"ونها", u"", u"", ViewHint::kNone, 0},       // 128
    {u"ب", u"ئه", u"", u"ء", ViewHint::kNone, 0},        // 129
    {u"ي", u"ونك", u"", u"", ViewHint::kNone, 0},        // 130
    {u"ل", u"تنا", u"", u"ت", ViewHint::kNone, 0},       // 131
    {u"سي", u"هم", u"", u"", ViewHint::kNone, 0},        // 132
    {u"ل", u"تنا", u"", u"ة", ViewHint::kNone, 0},       // 133
    {u"وب", u"ه", u"", u"", ViewHint::kNone, 0},         // 134
    {u"و", u"وه", u"", u"", ViewHint::kNone, 0},         // 135
    {u"و", u"وها", u"", u"", ViewHint::kNone, 0},        // 136
    {u"و", u"وهما", u"", u"", ViewHint::kNone, 0},       // 137
    {u"ب", u"ين", u"", u"", ViewHint::kNone, 0},         // 138
    {u"لين", u"وا", u"ان", u"", ViewHint::kNone, 0},     // 139
    {u"ي", u"و", u"", u"ا", ViewHint::kNone, 0},         // 140
    {u"ي", u"و", u"", u"ى", ViewHint::kNone, 0},         // 141
    {u"في", u"ونه", u"", u"", ViewHint::kFiil, 0},       // 142
    {u"و", u"تم", u"", u"", ViewHint::kNone, 0},         // 143
    {u"ف", u"تم", u"", u"", ViewHint::kNone, 0},         // 144
    {u"ل", u"ت", u"", u"", ViewHint::kNone, 0},          // 145
    {u"ف", u"وهم", u"", u"", ViewHint::kNone, 0},        // 146
    {u"و", u"وهم", u"", u"", ViewHint::kNone, 0},        // 147
    {kNoAffix, u"ؤه", u"", u"ء", ViewHint::kNone, 0},    // 148
    {u"ي", u"وا", u"ا", u"", ViewHint::kNone, 0},        // 149
    {u"ت", u"وا", u"ا", u"", ViewHint::kNone, 0},        // 150
    {u"ي", u"ها", u"", u"", ViewHint::kNone, 0},         // 151
    {u"ولت", kNoAffix, u"", u"", ViewHint::kNone, 0},    // 152
    {kNoAffix, u"تان", u"", u"ة", ViewHint::kNone, 0},   // 153
    {u"في", u"ونها", u"", u"", ViewHint::kNone, 0},      // 154
    {u"ال", u"ان", u"", u"", ViewHint::kNone, 0},        // 155
    {u"ب", u"هم", u"", u"", ViewHint::kNone, 0},         // 156
    {u"فا", u"وا", u"", u"", ViewHint::kNone, 0},        // 157
    {u"ي", u"ونه", u"", u"", ViewHint::kNone, 0},        // 158
    {u"وي", u"ونه", u"", u"", ViewHint::kNone, 0},       // 159
    {u"افي", kNoAffix, u"", u"", ViewHint::kNone, 0},    // 160
    {u"اف", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 161
    {kNoAffix, u"تنا", u"", u"ة", ViewHint::kNone, 0},   // 162
    {u"لي", u"وا", u"", u"", ViewHint::kNone, 0},        // 163
    {u"يؤ", kNoAffix, u"ا", u"", ViewHint::kNone, 0},    // 164
    {u"وب", kNoAffix, u"", u"", ViewHint::kNone, 0},     // 165
    {kNoAffix, u"وه", u"", u"", ViewHint::kNone, 0},     // 166
    {kNoAffix, u"ت", u"", u"ى", ViewHint::kNone, 0},     // 167
    {u"ب", u"ته", u"", u"ة", ViewHint::kNone, 0},        // 168
    {kNoAffix, u"ته", u"", u"ى", ViewHint::kNone, 0},    // 169
    {u"ب", u"ها", u"", u"", ViewHint::kNone, 0},         // 170
    {u"ال", u"ات", u"", u"", ViewHint::kNone, 0},        // 171
    {u"ل", u"تهم", u"", u"ة", ViewHint::kNone, 0},       // 172
    {kNoAffix, u"تنا", u"", u"", ViewHint::kNone, 0},    // 173
    {kNoAffix, u"تهما", u"", u"ة", ViewHint::kNone, 0},  // 174
    {u"ب", u"تها", u"", u"ة", ViewHint::kNone, 0},       // 175
    {u"ت", u"ه", u"", u"", ViewHint::kNone, 0},          // 176
    {kNoAffix, u"اه", u"", u"", ViewHint::kNone, 0},     // 177
    {u"فلي", kNoAffix, u"ا", u"", ViewHint::kNone, 0},   // 178
    {u"ي", u"ئن", u"ا", u"ان", ViewHint::kNone, 0},      // 179
    {kNoAffix, u"تيها", u"", u"ة", ViewHint::kNone, 0},  // 180
    {kNoAffix, u"اها", u"", u"ى", ViewHint::kNone, 0},   // 181
    {kNoAffix, u"اه", u"", u"ى", ViewHint::kNone, 0},    // 182
    {u"ي", u"يها", u"", u"ى", ViewHint::kNone, 0},       // 183
    {u"ب", u"تين", u"", u"ة", ViewHint::kNone, 0},       // 184
    {u"ي", u"ي", u"", u"ى", ViewHint::kNone, 0},         // 185
    {u"وي", u"ي", u"", u"ى", ViewHint::kNone, 0},        // 186
    {u"في", u"ي", u"", u"ى", ViewHint::kNone, 0},        // 187
    {u"فكال", kNoAffix, u"", u"", ViewHint::kNone, 0},   // 188
    {u"وبال", kNoAffix, u"", u"", ViewHint::kNone, 0},   // 189
    {u"ف", u"ني", u"", u"", ViewHint::kNone, 0},         // 190
    {u"و", u"ني", u"", u"", ViewHint::kNone, 0},         // 191
    {kNoAffix, u"اك", u"", u"ى", ViewHint::kNone, 0},    // 192
    {kNoAffix, u"اكما", u"", u"ى", ViewHint::kNone, 0},  // 193
    {kNoAffix, u"اكم", u"", u"ى", ViewHint::kNone, 0},   // 194
    {kNoAffix, u"اني", u"", u"ى", ViewHint::kNone, 0},   // 195
    {u"و", u"ونا", u"", u"", ViewHint::kNone, 0},        // 196
    {u"و", u"ك", u"", u"", ViewHint::kNone, 0},          // 197
    {u"و", u"كما", u"", u"", ViewHint::kNone, 0},        // 198
    {u"و", u"كم", u"", u"", ViewHint::kNone, 0},         // 199
    {kNoAffix, u"ئه", u"", u"ء", ViewHint::kNone, 0},    // 200
    {u"لي", u"هم", u"", u"", ViewHint::kNone, 0},        // 201
    {u"ل", u"تم", u"", u"", ViewHint::kNone, 0},         // 202
    {u"و", u"تهن", u"", u"ة", ViewHint::kNone, 0},       // 203
    {u"لل", u"ين", u"", u"ي", ViewHint::kNone, 0},       // 204
    {u"يؤ", u"ون", u"ا", u"", ViewHint::kNone, 0},       // 205
    {u"يو", u"ون", u"اي", u"", ViewHint::kNone, 0},      // 206
    {u"ف", u"كم", u"", u"", ViewHint::kNone, 0},         // 207
    {u"ف", u"هما", u"", u"", ViewHint::kNone, 0},        // 208
    {kNoAffix, u"تي", u"", u"ة", ViewHint::kNone, 0},    // 209
    {u"ب", u"ك", u"", u"", ViewHint::kNone, 0},          // 210
    {u"ل", u"كم", u"", u"", ViewHint::kNone, 0},         // 211
    {u"وت", u"وا", u"", u"", ViewHint::kNone, 0},        // 212
    {u"وت", u"وا", u"ا", u"ى", ViewHint::kNone, 0},      // 213
    {u"و", u"وا", u"", u"ى", ViewHint::kNone, 0},        // 214
    {u"ت", u"وا", u"", u"", ViewHint::kNone, 0},         // 215
    {u"ت", u"ا", u"", u"", ViewHint::kNone, 0},          // 216
    {u"ي", u"ا", u"", u"", ViewHint::kNone, 0},          // 217
    {u"ي", u"ي", u"", u"", ViewHint::kNone, 0},          // 218
    {u"ت", u"ا", u"ا", u"", ViewHint::kNone, 0},         // 219
    {u"ي", u"ا", u"ا", u"", ViewHint::kNone, 0},         // 220
    {u"ت", u"ي", u"ا", u"", ViewHint::kNone, 0},         // 221
    {u"ي", u"ون", u"", u"", ViewHint::kNone, 0},         // 222
    {u"ت", u"ون", u"", u"", ViewHint::kNone, 0},         // 223
    {u"ي", u"ان", u"", u"", ViewHint::kNone, 0},         // 224
    {u"ت", u"ان", u"", u"", ViewHint::kNone, 0},         // 225
    {u"ت", u"ين", u"", u"", ViewHint::kNone, 0},         // 226
    {u"ت", u"ون", u"ا", u"", ViewHint::kNone, 0},        // 227
    {u"ي", u"ون", u"ا", u"", ViewHint::kNone, 0},        // 228
    {u"ت", u"ان", u"ا", u"", ViewHint::kNone, 0},        // 229
    {u"ي", u"ان", u"ا", u"", ViewHint::kNone, 0},        // 230
    {u"ت", u"ين", u"ا", u"", ViewHint::kNone, 0},        // 231
    {u"ي", u"ن", u"", u"", ViewHint::kNone, 0},          // 232
    {u"ت", u"ن", u"", u"", ViewHint::kNone, 0},          // 233
    {u"ي", u"ن", u"ا", u"", ViewHint::kNone, 0},         // 234
    {u"ت", u"ن", u"ا", u"", ViewHint::kNone, 0},         // 235
    {kNoAffix, u"وا", u"", u"ى", ViewHint::kNone, 0},    // 236
    {kNoAffix, u"تا", u"", u"ى", ViewHint::kNone, 0},    // 237
    {kNoAffix, u"ين", u"", u"ى", ViewHint::kNone, 0},    // 238
    {kNoAffix, u"يت", u"", u"ى", ViewHint::kNone, 0},    // 239
    {kNoAffix, u"يتما", u"", u"ى", ViewHint::kNone, 0},  // 240
    {kNoAffix, u"يتم", u"", u"ى", ViewHint::kNone, 0},   // 241
    {kNoAffix, u"يتن", u"", u"ى", ViewHint::kNone, 0},   // 242
    {kNoAffix, u"ينا", u"", u"ى", ViewHint::kNone, 0},   // 243
    {u"ي", u"يان", u"ا", u"ى", ViewHint::kNone, 0},      // 244
    {u"ي", u"ون", u"ا", u"ى", ViewHint::kNone, 0},       // 245
    {u"ت", u"ي", u"ا", u"ى", ViewHint::kNone, 0},        // 246
    {u"ت", u"يان", u"ا", u"ى", ViewHint::kNone, 0},      // 247
    {u"ت", u"ين", u"ا", u"ى", ViewHint::kNone, 0},       // 248
    {u"ت", u"ون", u"ا", u"ى", ViewHint::kNone, 0},       // 249
    {u"ن", u"ي", u"ا", u"ى", ViewHint::kNone, 0},        // 250
    {kNoAffix, u"تم", u"", u"", ViewHint::kNone, 0},     // 251
    {kNoAffix, u"تا", u"", u"", ViewHint::kNone, 0},     // 252
    {kNoAffix, u"تما", u"", u"", ViewHint::kNone, 0},    // 253
    {kNoAffix, u"تن", u"", u"", ViewHint::kNone, 0},     // 254
}};

}  // namespace

// The table has static storage inside the anonymous namespace, so the returned reference stays
// valid for the program's life. Index i holds the row that RunAffixCascade reports as attempt i +
// 1.
const std::array<AffixAttempt, kAffixAttemptCount>& AffixCascade() {
  // Callers see exactly the rows and order that RunAffixCascade uses, since both read this one
  // array.
  return kCascade;
}

// Every call starts from row 1. No state is kept between calls: the table is constant and the
// outcome is built fresh each time.
CascadeOutcome RunAffixCascade(std::u16string_view word, const DictionaryStore& store,
                               const KeySearch& search) {
  // Starts with found false, no attempt number and kNone as the hint. This is what the caller gets
  // when no row ends the cascade.
  CascadeOutcome outcome;
  // The view is copied into an owned string because the working word is replaced as rows succeed.
  // The caller's buffer is never changed.
  outcome.word = std::u16string(word);
  // The counter is int to match kAffixAttemptCount; the number reported is i + 1, giving 1..254.
  for (int i = 0; i < kAffixAttemptCount; ++i) {
    // The cast only turns the int counter into an array index; i stays within 0..253, so it never
    // goes out of range.
    const AffixAttempt& a = kCascade[static_cast<std::size_t>(i)];
    // The current outcome.word is passed, not the original word. After a short success at row 50,
    // every later row works on row 50's key instead of the typed word.
    std::optional<std::u16string> key = CheckKosakata(outcome.word, a.s_awal, a.s_akhir,
                                                      a.tambah_awal, a.tambah_akhir, store, search);
    // With no key, the working word is left as it was and the next row gets the same input.
    if (!key) {
      continue;
    }
    // The key replaces the word before the length test. A success too short to end the cascade
    // still changes what the later rows see.
    outcome.word = std::move(*key);
    // Deliberate: a short word keeps the replacement but goes on.
    if (a.min_length > 0 &&
        CountCodePoints(outcome.word) < static_cast<std::size_t>(a.min_length)) {
      // The row is not recorded and found stays false. A later row can still end the cascade, and
      // its number and hint are the ones reported.
      continue;
    }
    // Reached only for a row that gave a key and met its length rule. outcome.word now holds that
    // key.
    outcome.found = true;
    // Stored as a 1-based number, matching the "element i is attempt i + 1" rule of
    // AffixCascade().
    outcome.attempt = i + 1;
    // Only the hint of the ending row is kept. Rows that succeeded but were too short leave the
    // hint at kNone.
    outcome.hint = a.hint;
    // Stopping here makes the earliest qualifying row win. Rows with wider or overlapping affixes
    // further down are never tried on this word.
    break;
  }
  // When the loop runs out, found is false and attempt is empty. word is then either the input
  // unchanged or the last key a short row left behind.
  return outcome;
}

}  // namespace darvelo
