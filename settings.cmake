# What a publisher sets when building the game: cmake --preset release -DOPTION=value
# quorvi_setting(OPTION kConstant "default" "Purpose.")

quorvi_setting(QUORVI_VERSION kVersion "${PROJECT_VERSION}" "The version that the programs report.")
quorvi_setting(QUORVI_FILE_PASS_PHRASE kFilePassPhrase "wop@lug&tekmo]##$fa"
               "Keys saves and binary records. Saves made under one pass phrase cannot be read under another.")
quorvi_setting(QUORVI_TIME_SERVICE_ADDRESS kTimeServiceAddress "" "The web time service; empty for the system's clock.")
quorvi_setting(QUORVI_STORE_ADDRESS kStoreAddress "" "The store page that a forced update opens, unless the content server names one.")
quorvi_setting(QUORVI_CONTENT_SERVER_ADDRESS kContentServerAddress ""
               "The folder on the web that holds gifts, coupons, leagues and patches; empty for the built-in files.")
quorvi_setting(QUORVI_SUPPORT_ADDRESS kSupportAddress "" "Where players write for help: a mailto: or https: link. An empty link opens nothing.")
quorvi_setting(QUORVI_SOCIAL_PAGE_ADDRESS kSocialPageAddress "" "The game's social page.")
quorvi_setting(QUORVI_TRANSLATION_HELP_ADDRESS kTranslationHelpAddress "" "Where players can help with translations.")
quorvi_setting(QUORVI_OTHER_GAME_ADDRESS kOtherGameAddress "" "The store page of the game that the campsite points to.")
quorvi_setting(QUORVI_LEADERBOARD_ID kLeaderBoardID "best_survival_days" "The game service's id of the leaderboard.")
quorvi_setting(QUORVI_TEST_LEVEL_ACHIEVEMENT_ID kTestLevelAchievementID "test_level_reached" "What the test panel's level button reports.")
quorvi_setting(QUORVI_TEST_REBIRTH_ACHIEVEMENT_ID kTestRebirthAchievementID "test_rebirth_count" "What the test panel's rebirth button reports.")
quorvi_setting(QUORVI_PRIMARY_ADS_ID kPrimaryAdsID "" "The game's id at the primary video network. The built-in card needs none.")
quorvi_setting(QUORVI_SECONDARY_ADS_ID kSecondaryAdsID "" "The game's id, for the platform being built, at the secondary video network.")
quorvi_setting(QUORVI_LEADERBOARD_ADDRESS kLeaderboardAddress "" "The web leaderboard; empty for boards kept in the data folder.")
