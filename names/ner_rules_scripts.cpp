#include <cstdint>
#include <string_view>

#include "names/ner_lexicon.h"
#include "names/ner_rule_lists.h"
#include "names/ner_rule_passes.h"

// Names in scripts without capitals: Chinese, Japanese, Korean, Arabic. No capital marks a name
// there, and Chinese and Japanese write no space between words, so a word token is a whole run
// of characters ("札幌市中央区"). What marks a name is the lexicon, the label of a field, the
// ending that names a kind of body or place ("…銀行", "…大学", "…市", "…県"), and a family name
// before a given name (in the same run or not) or a personal paper.
namespace names::tagger {

namespace {

// Endings (and for a few, beginnings) that make a run of characters the name of a body:
// companies, banks, utilities, schools, hospitals, public bodies, hotels.
constexpr char kBodyEndings[][22] = {
    "株式会社", "有限会社", "有限公司", "公司",   "集团",   "集團", "グループ", "銀行",   "银行",
    "電力",     "电力",     "電気",     "電鉄",   "鉄道",   "铁路", "航空",     "証券",   "证券",
    "保険",     "保险",     "商事",     "産業",   "工業",   "工业", "電機",     "新聞",   "新闻",
    "放送",     "电视台",   "大学",     "大學",   "学院",   "學院", "高校",     "中学",   "小学",
    "学校",     "病院",     "医院",     "醫院",   "協会",   "协会", "研究所",   "研究院", "委員会",
    "委员会",   "政府",     "警察署",   "市役所", "区役所", "酒店", "飯店",     "ホテル", "대학교",
    "대학",     "은행",     "병원",     "전자",   "그룹",   "공사", "협회",     "학교",   "증권",
    "보험",     "항공",     "시청",     "구청",   "호텔"};
constexpr char kBodyBeginnings[][13] = {"株式会社", "有限会社", "주식회사"};

// Endings of places: cities, wards, prefectures, provinces, counties, towns and villages, and
// Korean metropolitan and special cities. A common word ends so too ("城市", "超市", "政府"),
// so two characters must stand before the ending.
constexpr char kPlaceEndings[][16] = {
    "市", "区", "區", "県", "縣", "省",     "州",     "郡",     "府",         "都",
    "町", "村", "镇", "鎮", "駅", "自治区", "광역시", "특별시", "특별자치시", "특별자치도"};

// Honorifics after a family name ("田中 様"), and the personal papers that a name opens in a
// file name ("张伟 简历").
constexpr char kHonorifics[][10] = {"様", "さん", "先生", "殿", "氏", "君", "님", "씨"};
constexpr char kCaselessPapers[][16] = {"简历",     "簡歷",   "履歴書",     "履历",
                                        "个人简历", "이력서", "자기소개서", "職務経歴書"};

template <std::size_t N, std::size_t Width>
bool endsWithOneOf(std::string_view key, const char (&set)[N][Width], std::size_t before) {
    for (const auto& entry : set) {
        const std::string_view e(entry);
        if (key.size() < e.size() || key.substr(key.size() - e.size()) != e) continue;
        // Characters before the ending: a CJK character is three bytes of UTF-8.
        if (key.size() - e.size() >= before * 3) return true;
    }
    return false;
}

template <std::size_t N, std::size_t Width>
bool startsWithOneOf(std::string_view key, const char (&set)[N][Width]) {
    for (const auto& entry : set) {
        const std::string_view e(entry);
        if (key.size() > e.size() && key.substr(0, e.size()) == e) return true;
    }
    return false;
}

std::size_t firstCharacterBytes(std::string_view key) {
    std::size_t n = 1;
    while (n < key.size() && (static_cast<unsigned char>(key[n]) & 0xC0) == 0x80) ++n;
    return n;
}

bool caselessOnly(const Word& w) { return w.caseless > 0 && w.letters == 0 && !w.hasDigit; }

}  // namespace

void Rules::tagCaselessWords() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!caselessOnly(w) || w.decided || w.blocked) continue;
        NameType type = NameType::None;
        switch (w.field) {
            case FieldKind::Person:
            case FieldKind::People:
                type = NameType::Person;
                break;
            case FieldKind::Place:
            case FieldKind::Address:
                type = NameType::Place;
                break;
            case FieldKind::Organisation:
                type = NameType::Organisation;
                break;
            default:
                break;
        }
        if (type == NameType::None && w.field != FieldKind::Thing) {
            if (endsWithOneOf(w.key, kBodyEndings, 1) || startsWithOneOf(w.key, kBodyBeginnings)) {
                type = NameType::Organisation;
            } else if (endsWithOneOf(w.key, kPlaceEndings, 2)) {
                type = NameType::Place;
            } else if (w.caseless >= 2 && (w.flags & kOrgFlags) && !(w.flags & kPlaceFlags)) {
                type = NameType::Organisation;
            } else if (w.caseless >= 2 && (w.flags & kPlaceFlags)) {
                type = NameType::Place;
            }
        }
        if (type != NameType::None) set(i, type);
    }
    // A family name and a given name ("佐藤 健太", "王 小明"): the family name a known one of
    // Chinese or Japanese, the given name known or one or two characters, no honorific.
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& family = words_[i];
        const Word& given = words_[i + 1];
        if (!caselessOnly(family) || !caselessOnly(given) || !spaced(i) || family.decided ||
            given.decided || !(family.flags & kLexSurname) || family.caseless > 2) {
            continue;
        }
        const bool han = static_cast<unsigned char>(family.key[0]) >= 0xE3 &&
                         static_cast<unsigned char>(family.key[0]) <= 0xE9;
        const bool knownGiven = (given.flags & kLexGiven) != 0;
        if (isOneOf(given.key, kHonorifics) || isOneOf(given.key, kCaselessPapers)) continue;
        if (!knownGiven && !(han && given.caseless <= 2)) continue;
        set(i, NameType::Person);
        set(i + 1, NameType::Person);
        ++i;
    }
    // A family name and a given name in one run ("김민준", "张伟宸"): the first character a
    // family name, the rest a given name, and the whole no place or body.
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!caselessOnly(w) || w.decided || w.caseless < 2 || w.caseless > 4 ||
            (w.flags & (kPlaceFlags | kOrgFlags))) {
            continue;
        }
        // Korean given names are of two syllables: "부산" is a city, not 부 and 산.
        const bool hangul = static_cast<unsigned char>(w.key[0]) >= 0xEA &&
                            static_cast<unsigned char>(w.key[0]) <= 0xED;
        if (hangul && w.caseless < 3) continue;
        const std::size_t firstChar = firstCharacterBytes(w.key);
        if ((lexiconFlags(w.key.substr(0, firstChar)) & kLexSurname) &&
            (lexiconFlags(w.key.substr(firstChar)) & kLexGiven)) {
            set(i, NameType::Person);
        }
    }
    // A name that opens a file name before a personal paper ("张伟 简历 2024", "김민준
    // 이력서"): a run of two to four characters whose first one or two are a family name.
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!caselessOnly(w) || w.decided || w.caseless < 2 || w.caseless > 4 || !spaced(i))
            continue;
        if (i > 0 && words_[i - 1].line == w.line) continue;
        const Word& paper = words_[i + 1];
        if (!isOneOf(paper.key, kCaselessPapers) && !isPaperWord(paper.key)) continue;
        const std::size_t firstChar = firstCharacterBytes(w.key);
        const bool family =
            (lexiconFlags(w.key.substr(0, firstChar)) & kLexSurname) ||
            (w.caseless >= 3 && (lexiconFlags(w.key.substr(0, 2 * firstChar)) & kLexSurname));
        if (family) set(i, NameType::Person);
    }
}

}  // namespace names::tagger
