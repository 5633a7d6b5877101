# The program's folders and the editions built from each: the one list the Linux, Windows and web builds add.

# One row a folder: its name, then the editions that build it. The rows are added in this order, so a folder whose
# configuring asks whether another's targets exist comes after it. A new folder is a row here; a new edition is its
# name in the rows it builds, and wg_add_program_folders(NAME) in its targets file.
set(WG_PROGRAM_FOLDERS
  "resources  linux windows web"
  "music      linux windows web"
  "scene      linux windows web"
  "launcher   linux windows web"
  "app        linux windows web"
  "cli        linux windows web"
  "capture    linux"
  "card       linux windows")

# wg_add_program_folders(EDITION): the folders the edition builds. A macro, not a function, so that what a folder
# hands to its parent (set(... PARENT_SCOPE)) reaches the top of the build as it does from add_subdirectory there.
macro(wg_add_program_folders wg_edition)
  foreach(wg_folder_row IN LISTS WG_PROGRAM_FOLDERS)
    separate_arguments(wg_folder_row UNIX_COMMAND "${wg_folder_row}")
    list(POP_FRONT wg_folder_row wg_folder)
    if("${wg_edition}" IN_LIST wg_folder_row)
      add_subdirectory(${wg_folder})
    endif()
  endforeach()
endmacro()
