/*
 * Checks the content the game ships with: its layout, colour groups, deed values, texts and cards.
 * The tests share one copy, loaded before the first of them and handed out as const, so they can
 * run in any order. Many of the expectations are stricter than validity: they fix what makes the
 * default board balanced and readable, such as prices that rise around the board and cards whose
 * text states what they do. A change to the default content may therefore need a matching change
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "game/content/ContentLoader.h"

namespace aqar {
namespace {

// Holds the content in a static pointer because the suite's set-up and tear-down are static and
// run once around all its tests. The accessors dereference it unchecked, so they may be used only
// between the two.
class DefaultContent : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { content_ = new BoardContent(ContentLoader::LoadEmbedded()); }
    static void TearDownTestSuite() { delete content_; }

    static const BoardContent& content() { return *content_; }
    static const std::vector<SquareDef>& squares() { return content_->squares; }

  private:
    static BoardContent* content_;
};

BoardContent* DefaultContent::content_ = nullptr;

// Code points of a UTF-8 string; the default content is valid UTF-8 (the loader checks).
std::vector<char32_t> CodePoints(const std::string& text) {
    // Decodes by hand and without bounds checks, so a sequence cut short at the end would read
    // past the last byte. The letter "ب", bytes D8 A8, gives length 2, then D8 & 1F = 18, then (18
    // << 6) | 28 = 628 in hex.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: below 80 hex one byte, below E0 two, below F0 three,
        // otherwise four.
        int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The shifted mask strips the length bits from the lead byte: 1F for two bytes, 0F for
        // three, 07 for four.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

bool IsArabicLetter(char32_t c) {
    // Both ends are included; the range stops just before the vowel marks, which begin at U+064B,
    // so no code point counts as both.
    return c >= 0x0621 && c <= 0x064A;
}

bool IsVowelMark(char32_t c) {
    return c >= 0x064B && c <= 0x0652;
}

TEST_F(DefaultContent, EmbeddedCopyMatchesTheContentFolder) {
    // Compares the whole content, so editing the files in the folder without refreshing the
    // embedded copy, or the other way round, fails here.
    EXPECT_EQ(content(), ContentLoader::LoadDirectory(std::string(AQAR_SOURCE_DIR) + "/content"));
}

TEST_F(DefaultContent, MeetsTheLayoutFacts) {
    // Fatal, because the checks below rely on this size. The counts at the end add up to it: 20
    // properties, 4 gas stations, 3 luck, 3 court and 4 corners make 34.
    ASSERT_EQ(squares().size(), 34u);
    EXPECT_EQ(content().startBalance, 1200);
    const std::map<std::size_t, SquareType> corners = {{0, SquareType::START},
                                                       {7, SquareType::CLUB},
                                                       {17, SquareType::BUS},
                                                       {24, SquareType::PRISON}};
    std::map<SquareType, int> counts;
    for (std::size_t i = 0; i < squares().size(); ++i) {
        SquareType type = squares()[i].squareType;
        ++counts[type];
        bool corner = type == SquareType::START || type == SquareType::CLUB ||
                      type == SquareType::BUS || type == SquareType::PRISON;
        // Checked both ways: a corner type anywhere else fails, and so does one of the four places
        // holding something other than a corner.
        EXPECT_EQ(corner, corners.count(i) == 1) << "square " << i;
        if (corners.count(i)) {
            EXPECT_EQ(type, corners.at(i)) << "square " << i;
        }
    }
    EXPECT_EQ(counts[SquareType::PROPERTY], 20);
    EXPECT_EQ(counts[SquareType::GAS_STATION], 4);
    EXPECT_EQ(counts[SquareType::LUCK], 3);
    EXPECT_EQ(counts[SquareType::COURT], 3);
}

TEST_F(DefaultContent, EveryColourButNoneFormsOneGroupOfTwoOrThree) {
    std::map<Property_Color, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < squares().size(); ++i) {
        const SquareDef& s = squares()[i];
        // Indices are added in rising order, so the front of each group is its lowest square.
        if (s.squareType == SquareType::PROPERTY) groups[s.property->propertyColor].push_back(i);
        if (s.squareType == SquareType::GAS_STATION) {
            EXPECT_EQ(s.property->propertyColor, Property_Color::NONE) << "square " << i;
        }
    }
    // Uses count and not the index operator, which would insert an empty NONE group and spoil the
    // size check that follows.
    EXPECT_EQ(groups.count(Property_Color::NONE), 0u);
    EXPECT_EQ(groups.size(), 9u);
    for (const auto& [color, members] : groups) {
        EXPECT_TRUE(members.size() == 2 || members.size() == 3)
            << "colour " << static_cast<int>(color) << " has " << members.size();
        // A group sits on one side of the board, between two corners.
        std::size_t side = 0;
        // Numbers the side by how many of these corners lie before the square: square 3 gives 0,
        // square 20 is past 7 and 17 and gives 2, and square 28 gives 3.
        for (std::size_t corner : {7u, 17u, 24u}) side += members.front() > corner;
        for (std::size_t m : members) {
            std::size_t s = 0;
            for (std::size_t corner : {7u, 17u, 24u}) s += m > corner;
            EXPECT_EQ(s, side) << "square " << m;
        }
    }
}

TEST_F(DefaultContent, DeedValuesAreConsistentAndRiseAroundTheBoard) {
    // Properties and gas stations rise in two separate series, so a gas station may cost less than
    // the property before it. Starting from 0 also makes the first price of each series positive.
    int lastPropertyPrice = 0;
    int lastGasPrice = 0;
    for (std::size_t i = 0; i < squares().size(); ++i) {
        if (!squares()[i].property) continue;
        SCOPED_TRACE("square " + std::to_string(i));
        const DeedDef& d = *squares()[i].property;
        EXPECT_GT(d.mortgage, 0);
        EXPECT_LT(d.mortgage, d.price);
        EXPECT_GT(d.rent, 0);
        EXPECT_LT(d.rent, d.mortgage);
        if (squares()[i].squareType == SquareType::GAS_STATION) {
            EXPECT_GT(d.price, lastGasPrice);
            lastGasPrice = d.price;
            // Gas stations stop here, so the checks on addon rents and prices apply to properties
            // only.
            continue;
        }
        EXPECT_GT(d.price, lastPropertyPrice);
        lastPropertyPrice = d.price;
        EXPECT_LT(d.rent, d.garageRent);
        EXPECT_LT(d.garageRent, d.loungeRent);
        EXPECT_LT(d.loungeRent, d.marketRent);
        EXPECT_GT(d.garagePrice, 0);
        EXPECT_LT(d.garagePrice, d.loungePrice);
        EXPECT_LT(d.loungePrice, d.marketPrice);
        // Each rung pays for itself in a handful of visits, never in one.
        EXPECT_LT(d.garageRent - d.rent, d.garagePrice);
    }
}

TEST_F(DefaultContent, NamesAndTextsAreArabicWithoutVowelMarks) {
    std::vector<std::string> texts;
    std::set<std::string> names;
    for (const SquareDef& s : squares()) {
        if (!s.property) continue;
        texts.push_back(s.property->propertyName);
        // insert reports false for a name already in the set, so two deeds sharing a name fail
        // here, whether they are streets or gas stations.
        EXPECT_TRUE(names.insert(s.property->propertyName).second) << s.property->propertyName;
    }
    for (const auto* deck : {&content().cardDeck.luckCards, &content().cardDeck.courtCards})
        for (const CardDef& card : *deck) texts.push_back(card.cardText);
    for (const std::string& text : texts) {
        int letters = 0;
        for (char32_t c : CodePoints(text)) {
            // Adds 1 for each Arabic letter; spaces, digits and punctuation are allowed but do not
            // count towards the four letters a text needs.
            letters += IsArabicLetter(c);
            EXPECT_FALSE(IsVowelMark(c)) << text;
            EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << text;
        }
        EXPECT_GE(letters, 4) << text;
    }
}

TEST_F(DefaultContent, DecksCoverEveryActionWithMatchingTexts) {
    const DeckDef& deck = content().cardDeck;
    EXPECT_GE(deck.luckCards.size(), 8u);
    EXPECT_GE(deck.courtCards.size(), 8u);
    std::set<Card_Action> used;
    // Checks one deck and returns how many of its actions help and how many hurt the player. The
    // set of used actions is shared by both calls, so an action needs to appear in only one of the
    // decks.
    auto check = [&](const std::vector<CardDef>& cards, Chance_Card_type type) {
        int gains = 0;
        int penalties = 0;
        for (const CardDef& card : cards) {
            SCOPED_TRACE(card.cardText);
            EXPECT_EQ(card.type, type);
            // Stricter than the validator, which lets extra arguments pass. Reading args[i] below
            // relies on it.
            EXPECT_EQ(card.args.size(), card.actions.size());
            for (std::size_t i = 0; i < card.actions.size(); ++i) {
                used.insert(card.actions[i]);
                const int arg = card.args[i];
                if (card.actions[i] == Card_Action::CHANGE_BALANCE) {
                    // Zero would otherwise be tallied as a penalty. The text carries the amount
                    // without its sign, so a fine of -150 must mention 150.
                    EXPECT_NE(arg, 0);
                    // The amount the card moves is the one its text tells the player.
                    EXPECT_NE(card.cardText.find(std::to_string(std::abs(arg))), std::string::npos);
                    (arg > 0 ? gains : penalties)++;
                }
                // Prison counts against the player and a prison card in their favour; teleports
                // and skipped turns count as neither.
                if (card.actions[i] == Card_Action::JAIL) ++penalties;
                if (card.actions[i] == Card_Action::JAIL_CARD) ++gains;
            }
        }
        return std::make_pair(gains, penalties);
    };
    auto [luckGains, luckPenalties] = check(deck.luckCards, Chance_Card_type::LUCK);
    auto [courtGains, courtPenalties] = check(deck.courtCards, Chance_Card_type::COURT);
    // Luck must lean clearly towards gains and court towards penalties: with 3 penalties, the luck
    // deck needs at least 7 gains.
    EXPECT_GT(luckGains, 2 * luckPenalties);
    EXPECT_GT(courtPenalties, 2 * courtGains);
    EXPECT_EQ(used, (std::set<Card_Action>{Card_Action::TELLEPORT, Card_Action::CHANGE_BALANCE,
                                           Card_Action::SKIP_TURN, Card_Action::JAIL,
                                           Card_Action::JAIL_CARD}));
}

TEST_F(DefaultContent, TeleportsNameTheDeedTheyLandOn) {
    for (const auto* deck : {&content().cardDeck.luckCards, &content().cardDeck.courtCards}) {
        for (const CardDef& card : *deck) {
            for (std::size_t i = 0; i < card.actions.size(); ++i) {
                if (card.actions[i] != Card_Action::TELLEPORT) continue;
                // at throws for a target off the board, and a negative argument turns into a huge
                // index and throws too.
                const SquareDef& target = squares().at(static_cast<std::size_t>(card.args[i]));
                // Squares without a deed have no name to look for, so a card that leads to one is
                // not checked.
                if (target.property) {
                    EXPECT_NE(card.cardText.find(target.property->propertyName), std::string::npos)
                        << card.cardText;
                }
            }
        }
    }
}

}  // namespace
}  // namespace aqar
