object Form1: TForm1
  object datapath: TAdsConnection
    ConnectPath = 'C:\MEDIDATA\'
    IsConnected = True
  end
  object updtPrimary: TAdsQuery
    DatabaseName = 'datapath'
    SQL.Strings = (
      'Select 1')
    Active = True
  end
  object DataSource1: TDataSource
    DataSet = updtPrimary
  end
  object DBGrid1: TDBGrid
    DataSource = DataSource1
  end
end
