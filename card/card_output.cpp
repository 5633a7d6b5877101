// The card written whole or not at all, able to run as the program it copies.
#include "card/card_output.h"

#include <filesystem>

#include "cli/staged_file.h"
#include "cli/utf8_path.h"

namespace fs = std::filesystem;

CardWriting WriteCardFile(const std::string& output, bool mayReplace, const std::string& bytes,
                          const std::string& permissionsFrom, std::string* problem) {
  StagedFile card;
  StageFile(&card, output);
  std::string failure;
  if (!WriteStagedFile(&card, bytes, &failure)) {
    *problem = "cannot write the card to " + output + ": " + failure;
    return cardNotWritten;
  }
  // Read, write and run as the program copied allows them; never a set-user-id or the like.
  constexpr fs::perms kept = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  std::error_code error;
  const fs::file_status source = fs::status(Utf8Path(permissionsFrom), error);
  if (!error) fs::permissions(Utf8Path(card.workPath), source.permissions() & kept, error);
  if (error) {
    DiscardStagedFile(&card);
    *problem = "cannot give the card the permissions of " + permissionsFrom + ": " + error.message();
    return cardNotWritten;
  }
  bool taken = false;
  if (mayReplace ? !CommitStagedFile(&card, &failure) : !CommitStagedFileAsNew(&card, &taken, &failure)) {
    DiscardStagedFile(&card);
    *problem = "cannot write the card to " + output + ": " + failure;
    return taken ? cardNameTaken : cardNotWritten;
  }
  return cardWritten;
}
