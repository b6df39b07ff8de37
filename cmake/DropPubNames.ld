/* Added to the linker's own layout (INSERT): the programs and shared libraries leave out the name
   indexes GCC writes beside split debug information. Only a linker's gdb-index step reads them;
   gdb and the sanitizers' symbolizer find everything through the skeleton, the line tables and the
   .dwo files. They were about a third of each linked program. */
SECTIONS
{
  /DISCARD/ : { *(.debug_gnu_pubnames) *(.debug_gnu_pubtypes) }
}
INSERT AFTER .bss;
