#pragma once

#include <Qt>

#include <array>
#include <cstddef>
#include <optional>

// The main window's six pages, in the order of their tabs.
enum class Page { Regist, GameRecord, Journal, ScoreSheet, BoxScore, Average };

inline constexpr int PageCount = 6;

// Everything that names a page: its tab, its title label, its view menu item
// and its toolbar button. The tab caption of the comparison page is written
// with the hiragana "べ"; its title, menu item and tooltip with the katakana "ベ".
struct PageEntry
{
    Page page;
    const char* caption;
    const char* titleName;
    const char* title;
    const char* menuName;
    const char* menuCaption;
    Qt::Key shortcut;
    const char* toolbarKey;
    const char* toolTip;
    const char* toolbarImage;
};

inline constexpr std::array<PageEntry, PageCount> PageTable = {{
    {Page::Regist, "チーム登録＆設定", "Label2", "チーム登録＆設定", "mnuViewRegist", "チーム登録＆設定(&R)",
     Qt::Key_F2, "Regist", "チーム登録＆設定 F2", "Regist"},
    {Page::GameRecord, "ゲーム記録", "Label3", "ゲーム記録", "mnuViewGameRecord", "ゲーム記録(&G)", Qt::Key_F3,
     "GameRecord", "ゲーム記録 F3", "GameRecord"},
    {Page::Journal, "ジャーナル", "Label4", "ジャーナル", "mnuViewJuarnal", "ジャーナル(&J)", Qt::Key_F4, "Journal",
     "ジャーナル F4", "Journal"},
    {Page::ScoreSheet, "スコアシート", "Label5", "スコアシート", "mnuViewPreview", "スコアシート(&P)", Qt::Key_F5,
     "Preview", "スコアシートプレビュー F5", "Preview"},
    {Page::BoxScore, "ボックススコア", "Label6", "ボックススコア", "mnuViewBoxScorePreview", "ボックススコア(&K)",
     Qt::Key_F6, "PanelBoxscorePreview", "ボックススコア F6", "Stats"},
    {Page::Average, "チームアべレージ", "Label7", "チームアベレージ", "mnuViewAveragePreview", "チームアベレージ(&H)",
     Qt::Key_F7, "AveragePreview", "チームアベレージ F7", "Average"},
}};

static_assert(
    [] {
        for (int i = 0; i < PageCount; ++i)
            if (static_cast<int>(PageTable[static_cast<std::size_t>(i)].page) != i)
                return false;
        return true;
    }(),
    "the table lists the pages in the order of their tabs");

// The page's tab number, 0 to 5.
constexpr int PageIndex(Page page)
{
    return static_cast<int>(page);
}

constexpr const PageEntry& PageInfo(Page page)
{
    return PageTable[static_cast<std::size_t>(PageIndex(page))];
}

// The page of a tab number; none outside 0 to 5.
constexpr std::optional<Page> PageAt(int index)
{
    if (index < 0 || index >= PageCount)
        return std::nullopt;
    return PageTable[static_cast<std::size_t>(index)].page;
}
